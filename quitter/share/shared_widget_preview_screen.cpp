#include "quitter/share/shared_widget_preview_screen.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/navigation/app_navigator.h"
#include "common/widget/app_texts.h"
#include "common/widget/button/primary_button.h"

namespace {

constexpr double kPreviewImageRadius = 8.0;

// The picture, as large as fits, round corners; it passes taps on to the page (which closes).
class PreviewScreenImage : public QWidget {
 public:
  explicit PreviewScreenImage(const QString& path) : m_image(path) {
    setObjectName("shared_widget_preview_image");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override {
    if (m_image.isNull() || m_image.width() == 0) return 0;
    return width * m_image.height() / m_image.width();
  }
  QSize sizeHint() const override { return {300, heightForWidth(300)}; }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (m_image.isNull()) return;
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QSize fitted = m_image.size().scaled(size(), Qt::KeepAspectRatio);
    const QRectF box(QPointF((width() - fitted.width()) / 2.0, (height() - fitted.height()) / 2.0),
                     fitted);
    QPainterPath clip;
    clip.addRoundedRect(box, kPreviewImageRadius, kPreviewImageRadius);
    painter.setClipPath(clip);
    painter.drawImage(box, m_image);
  }

 private:
  QImage m_image;
};

}  // namespace

SharedWidgetPreviewScreen::SharedWidgetPreviewScreen(const QString& imagePath,
                                                     std::function<void()> onShare,
                                                     QWidget* parent)
    : QWidget(parent) {
  setObjectName("shared_widget_preview_screen");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addStretch(1);
  auto* imageBox = new QVBoxLayout;
  imageBox->setContentsMargins(16, 16, 16, 16);
  imageBox->addWidget(new PreviewScreenImage(imagePath));
  column->addLayout(imageBox);
  auto* button = new PrimaryButton(appTexts(this).global_share(), std::move(onShare));
  button->setObjectName("global_share");
  auto* buttonBox = new QHBoxLayout;
  buttonBox->setContentsMargins(16, 0, 16, 0);
  buttonBox->addWidget(button);
  column->addLayout(buttonBox);
  column->addStretch(1);
}

void SharedWidgetPreviewScreen::mouseReleaseEvent(QMouseEvent* event) {
  if (rect().contains(event->position().toPoint())) AppNavigator(this).pop();
}

void SharedWidgetPreviewScreen::paintEvent(QPaintEvent*) {
  QPainter(this).fillRect(rect(), QColor::fromRgba(kBackground));
}
