#include "common/widget/dialogs/alert_dialog.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"

AlertDialog::AlertDialog(const std::optional<QString>& title, QWidget* content,
                         QList<QWidget*> actions, QWidget* parent)
    : QWidget(parent), m_content(content), m_actions(std::move(actions)) {
  setObjectName("alert_dialog");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(24, 24, 24, 24);
  column->setSpacing(0);
  if (title) {
    auto* text = new ThemedTextLabel(*title, [](const QWidget* w) {
      AppTextStyle s = AppThemeData::of(w).textTheme.headlineSmall;
      s.color = AppThemeData::of(w).colorScheme.onSurface;
      return s;
    });
    text->setObjectName("dialog_title");
    // Titles and bodies may quote what people wrote (a nick): never read as markup.
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    m_title = text;
    column->addWidget(text);
    column->addSpacing(16);
  }
  if (m_content) column->addWidget(m_content, 1);
  if (!m_actions.isEmpty()) {
    column->addSpacing(24);
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    row->addStretch(1);
    for (QWidget* action : std::as_const(m_actions)) row->addWidget(action);
    column->addLayout(row);
  }
}

QLabel* AlertDialog::contentText(const QString& text) {
  auto* label = new ThemedTextLabel(text, [](const QWidget* w) {
    AppTextStyle s = AppThemeData::of(w).textTheme.bodyMedium;
    s.color = AppThemeData::of(w).colorScheme.onSurfaceVariant;
    return s;
  });
  label->setObjectName("dialog_content");
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  return label;
}

bool AlertDialog::hasHeightForWidth() const { return true; }

int AlertDialog::heightForWidth(int width) const { return layout()->totalHeightForWidth(width); }

void AlertDialog::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath shape;
  shape.addRoundedRect(QRectF(rect()), kCornerRadius, kCornerRadius);
  painter.fillPath(shape, AppThemeData::of(this).dialogBackgroundColor);
}

#include "moc_alert_dialog.cpp"
