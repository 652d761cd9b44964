#include "quitter/share/social_share_preview_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/navigation/app_navigator.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/app_texts.h"
#include "common/widget/button/app_elevated_button.h"
#include "common/widget/dialogs/alert_dialog.h"
#include "common/widget/dialogs/scrolling_dialog_content.h"
#include "common/widget/modal_route_page.h"
#include "quitter/share/rounded_picture.h"

namespace {

constexpr double kPreviewFrameRadius = 16.0;
constexpr QRgb kPreviewPlainTextColor = 0xFF616161;

// A box filled and bordered in the theme's colours, round corners, 12 of inner spacing.
class PreviewFrame : public QWidget {
 public:
  explicit PreviewFrame(QWidget* child) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(child);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const AppThemeData& theme = AppThemeData::of(this);
    painter.setPen(QPen(theme.dividerColor, 1));
    painter.setBrush(theme.colorScheme.surfaceContainerHighest);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kPreviewFrameRadius,
                            kPreviewFrameRadius);
  }
};

// The picture scaled to fit 80 % of the screen's width and 40 % of its height, round corners.
class PreviewPicture : public RoundedPicture {
 public:
  explicit PreviewPicture(const QString& path) : RoundedPicture(path, kPreviewFrameRadius) {
    setObjectName("social_share_preview_image");
  }
  QSize sizeHint() const override {
    if (image().isNull()) return {0, 0};
    const QWidget* top = window();
    const QSize screenSize = top && top != this ? top->size() : QSize(400, 800);
    return image().size().scaled(
        QSize(screenSize.width() * 8 / 10, screenSize.height() * 4 / 10), Qt::KeepAspectRatio);
  }
};

// "Don't show again": a tap anywhere on the row toggles the box.
class DontShowAgainRow : public QWidget {
 public:
  DontShowAgainRow(QCheckBox* box, const QString& label) : m_box(box) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(box);
    auto* text = new ThemedTextLabel(
        label, [](const QWidget* w) { return AppThemeData::of(w).textTheme.bodyMedium; });
    text->setWordWrap(true);
    row->addWidget(text, 1);
  }

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (rect().contains(event->position().toPoint())) m_box->toggle();
  }

 private:
  QCheckBox* m_box;
};

QString previewTextHtml(const QString& text) {
  QString html;
  for (const auto& [part, isTag] : SocialSharePreviewDialog::textParts(text)) {
    const QString escaped = part.toHtmlEscaped().replace("\n", "<br>");
    html += isTag ? escaped
                  : "<span style=\"color:" + QColor(kPreviewPlainTextColor).name() + "\">" +
                        escaped + "</span>";
  }
  return html;
}

}  // namespace

SocialSharePreviewDialog::SocialSharePreviewDialog(const QString& filePath, const QString& text,
                                                   const NetworkSharePreviewOptions& options,
                                                   QWidget* parent)
    : QWidget(parent), m_dontShowAgain(new QCheckBox) {
  setObjectName("social_share_preview_dialog");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  if (options.showImage) {
    column->addWidget(new PreviewFrame(new PreviewPicture(filePath)), 0, Qt::AlignHCenter);
    column->addSpacing(8);
  }
  if (options.showText) {
    auto* label = new ThemedTextLabel(
        previewTextHtml(text),
        [](const QWidget* w) { return AppThemeData::of(w).textTheme.bodySmall; });
    label->setObjectName("social_share_preview_text");
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    column->addWidget(new PreviewFrame(label));
    column->addSpacing(12);
  }
  auto* explanation = new ThemedTextLabel(
      options.explanation,
      [](const QWidget* w) { return AppThemeData::of(w).textTheme.bodyMedium; });
  explanation->setObjectName("social_share_preview_explanation");
  explanation->setWordWrap(true);
  column->addWidget(explanation);
  column->addSpacing(12);
  m_dontShowAgain->setObjectName("social_share_preview_dont_show_again");
  column->addWidget(new DontShowAgainRow(
      m_dontShowAgain, appTexts(parent).social_share_preview_dialog_dont_show_again()));
  column->addSpacing(12);
  auto* button = new AppElevatedButton(options.buttonLabel, nullptr);
  button->setObjectName("social_share_preview_button");
  button->setOnPressed([this, button] {
    AppNavigator(button).popDone(m_dontShowAgain->isChecked());
  });
  column->addWidget(button, 0, Qt::AlignHCenter);
}

bool SocialSharePreviewDialog::dontShowAgain() const { return m_dontShowAgain->isChecked(); }

QList<std::pair<QString, bool>> SocialSharePreviewDialog::textParts(const QString& text) {
  static const QRegularExpression tag(QStringLiteral(R"((#\w+|@\w+))"),
                                      QRegularExpression::UseUnicodePropertiesOption);
  QList<std::pair<QString, bool>> parts;
  qsizetype at = 0;
  for (auto it = tag.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    if (match.capturedStart() > at) parts.append({text.mid(at, match.capturedStart() - at), false});
    parts.append({match.captured(), true});
    at = match.capturedEnd();
  }
  if (at < text.size()) parts.append({text.mid(at), false});
  return parts;
}

QCoro::Task<std::optional<bool>> SocialSharePreviewDialog::show(
    QWidget* context, const QString& filePath, const QString& text,
    const NetworkSharePreviewOptions& options) {
  auto* content = new SocialSharePreviewDialog(filePath, text, options, context);
  content->setParent(nullptr);
  auto* dialog = new AlertDialog(std::nullopt, new ScrollingDialogContent(content), {});
  auto* page = new ModalRoutePage(dialog, ModalRoutePage::Placement::centre, true);
  const std::optional<NavigationResult> result = co_await ModalRoutePage::show(context, page);
  if (!result || !result->isDone()) co_return std::nullopt;
  co_return result->data().toBool();
}

#include "moc_social_share_preview_dialog.cpp"
