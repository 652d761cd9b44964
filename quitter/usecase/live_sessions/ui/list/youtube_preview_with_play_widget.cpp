/*
 * Paints a video's thumbnail under a play mark. The image widget serves as a loader: it stays
 * hidden, and each change of its state triggers a repaint in which this widget draws the image
 * itself, clipped to the rounded box. The play mark is a real child widget centred by the layout,
 * so it appears above the painted picture.
 */
#include "quitter/usecase/live_sessions/ui/list/youtube_preview_with_play_widget.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "common/widget/app_cached_network_image.h"
#include "common/widget/app_svg.h"
#include "quitter/usecase/live_sessions/live_sessions_assets.h"

namespace {
constexpr int kPreviewHeight = 100;
constexpr int kPreviewRadius = 16;
const QColor kPreviewPlaceholder(0x30, 0x30, 0x30);
}  // namespace

YoutubePreviewWithPlayWidget::YoutubePreviewWithPlayWidget(const QUrl& preview, QWidget* parent)
    : QWidget(parent) {
  setObjectName("youtube_preview");
  initLiveSessionsAssets();
  // Multiplying first matters in whole numbers: 100 * 16 / 9 is 177, whereas 16 / 9 taken first
  // would be 1 and give a width of 100.
  setFixedSize(kPreviewHeight * 16 / 9, kPreviewHeight);
  if (preview.isValid()) {
    m_image = new AppCachedNetworkImage(preview, {}, this);
    m_image->hide();
    connect(m_image, &AppCachedNetworkImage::stateChanged, this, [this] { update(); });
  }
  AppSvg::Options options;
  options.width = 52.8;
  options.height = 38.4;
  m_play = AppSvg::asset("packages/common/assets/live_sessions/youtube_logo.svg", options);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_play, 0, Qt::AlignCenter);
}

void YoutubePreviewWithPlayWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  QPainterPath clip;
  clip.addRoundedRect(QRectF(rect()), kPreviewRadius, kPreviewRadius);
  painter.setClipPath(clip);
  painter.fillRect(rect(), kPreviewPlaceholder);
  // The dark background is already painted, so it remains when there is no URL or no image yet.
  if (!m_image || m_image->image().isNull()) return;
  // Cover the box, centred.
  const QImage& image = m_image->image();
  // Example: a 480x360 image in the 177x100 box scales to 177x132 and is drawn at y = (100 - 132)
  // / 2 = -16, so the clip cuts 16 pixels from the top and 16 from the bottom.
  const QSize scaled = image.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
  painter.drawImage(QRect(QPoint((width() - scaled.width()) / 2, (height() - scaled.height()) / 2), scaled),
                    image);
}

#include "moc_youtube_preview_with_play_widget.cpp"
