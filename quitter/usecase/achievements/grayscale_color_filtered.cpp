#include "quitter/usecase/achievements/grayscale_color_filtered.h"

#include <QGraphicsEffect>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// Every colour row of the matrix is (0.2126, 0.7152, 0.0722): the luminance; alpha is kept.
// On premultiplied pixels the weighted sum is the premultiplied grey, so no conversion is due.
class LuminanceGreyEffect : public QGraphicsEffect {
 public:
  using QGraphicsEffect::QGraphicsEffect;

 protected:
  void draw(QPainter* painter) override {
    QPoint offset;
    const QPixmap source = sourcePixmap(Qt::LogicalCoordinates, &offset);
    QImage image = source.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = 0; x < image.width(); ++x) {
        const QRgb pixel = line[x];
        const int grey = qBound(0,
                                qRound(0.2126 * qRed(pixel) + 0.7152 * qGreen(pixel) +
                                       0.0722 * qBlue(pixel)),
                                qAlpha(pixel));
        line[x] = qRgba(grey, grey, grey, qAlpha(pixel));
      }
    }
    image.setDevicePixelRatio(source.devicePixelRatio());
    painter->drawImage(offset, image);
  }
};

}  // namespace

GrayscaleColorFiltered::GrayscaleColorFiltered(QWidget* child, bool grayscale, QWidget* parent)
    : QWidget(parent), m_child(child) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(child);
  setGrayscale(grayscale);
}

void GrayscaleColorFiltered::setGrayscale(bool grayscale) {
  if (grayscale == m_grayscale && (grayscale == (m_child->graphicsEffect() != nullptr))) return;
  m_grayscale = grayscale;
  // The child owns its effect; setting none deletes the one it had.
  m_child->setGraphicsEffect(grayscale ? new LuminanceGreyEffect : nullptr);
}

#include "moc_grayscale_color_filtered.cpp"
