/*
 * Loads a picture in a detached coroutine and shows a placeholder, the picture or an error widget
 * according to the outcome. The constructor starts the one load; it ends in showLoaded or
 * showFailed, and each of these sets the state, disposes of the placeholder and emits stateChanged
 * last. The picture's fade works through m_imageOpacity, which paintEvent reads, while the
 * placeholder fades through a graphics effect of its own, so the two can overlap with different
 * durations.
 */
#include "common/widget/app_cached_network_image.h"

#include <QDebug>
#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QPointer>
#include <QPropertyAnimation>
#include <QVariantAnimation>
#include <cmath>

#include "common/common_log.h"
#include "common/infrastructure/animation/animations.h"
#include "common/widget/app_cached_network_image_provider.h"
#include "platform/detached_task.h"

AppCachedNetworkImage::AppCachedNetworkImage(QUrl imageUrl, Options options, QWidget* parent)
    : QWidget(parent), m_imageUrl(std::move(imageUrl)), m_options(std::move(options)) {
  if (m_options.width) setFixedWidth(static_cast<int>(std::lround(*m_options.width)));
  if (m_options.height) setFixedHeight(static_cast<int>(std::lround(*m_options.height)));
  if (m_options.placeholder) {
    m_placeholder = m_options.placeholder();
    m_placeholder->setParent(this);
    m_placeholder->setGeometry(rect());
  }
  // QCoro tasks start at once, so a load that never has to wait reports its state before the
  // constructor returns.
  load();
}

AppCachedNetworkImage::~AppCachedNetworkImage() = default;

void AppCachedNetworkImage::load() {
  // The widget may be destroyed while the load is waiting; the guarded pointer then turns null and
  // the result is dropped.
  QPointer<AppCachedNetworkImage> self = this;
  AppCachedNetworkImageProvider provider(m_imageUrl, m_options.cacheManager);
  runDetached(
      [](QPointer<AppCachedNetworkImage> self,
         AppCachedNetworkImageProvider provider) -> QCoro::Task<> {
        try {
          const QImage image = co_await provider.load();
          if (self) self->showLoaded(image);
        } catch (const std::exception& e) {
          qCDebug(lcWidget) << "AppCachedNetworkImage:" << e.what();
          if (self) self->showFailed();
        }
      }(self, std::move(provider)),
      QStringLiteral("AppCachedNetworkImage"));
}

void AppCachedNetworkImage::showLoaded(const QImage& image) {
  m_image = image;
  m_state = State::loaded;
  if (Animations::enabled() && m_options.fadeInDuration.count() > 0) {
    // Starts transparent so that the first paint does not flash the full picture; without a fade
    // the opacity keeps its initial 1.0.
    m_imageOpacity = 0.0;
    m_fadeIn = new QVariantAnimation(this);
    m_fadeIn->setStartValue(0.0);
    m_fadeIn->setEndValue(1.0);
    m_fadeIn->setDuration(static_cast<int>(m_options.fadeInDuration.count()));
    connect(m_fadeIn, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
      m_imageOpacity = value.toDouble();
      update();
    });
    m_fadeIn->start(QAbstractAnimation::DeleteWhenStopped);
  }
  fadeOutPlaceholder();
  // sizeHint() can depend on the picture, so the layout has to ask for it again.
  updateGeometry();
  update();
  emit stateChanged(m_state);
}

void AppCachedNetworkImage::fadeOutPlaceholder() {
  if (!m_placeholder) return;
  // The member is cleared first, so resizeEvent no longer touches a widget that is about to go.
  QWidget* placeholder = std::exchange(m_placeholder, nullptr);
  if (!Animations::enabled() || m_options.fadeOutDuration.count() <= 0) {
    placeholder->hide();
    placeholder->deleteLater();
    return;
  }
  auto* effect = new QGraphicsOpacityEffect(placeholder);
  placeholder->setGraphicsEffect(effect);
  auto* fade = new QPropertyAnimation(effect, "opacity", placeholder);
  fade->setStartValue(1.0);
  fade->setEndValue(0.0);
  fade->setDuration(static_cast<int>(m_options.fadeOutDuration.count()));
  // The effect and the animation are children of the placeholder, so deleting it frees them as
  // well.
  connect(fade, &QPropertyAnimation::finished, placeholder, &QObject::deleteLater);
  fade->start();
}

void AppCachedNetworkImage::showFailed() {
  m_state = State::failed;
  if (m_placeholder) {
    m_placeholder->hide();
    std::exchange(m_placeholder, nullptr)->deleteLater();
  }
  if (m_options.errorWidget) {
    m_errorWidget = m_options.errorWidget();
    m_errorWidget->setParent(this);
    m_errorWidget->setGeometry(rect());
    m_errorWidget->show();
  }
  emit stateChanged(m_state);
}

QSize AppCachedNetworkImage::sizeHint() const {
  // With both sides given the widget's size is fixed already, and the picture's own size plays no
  // part.
  if (m_options.width && m_options.height) return size();
  if (!m_image.isNull()) return m_image.deviceIndependentSize().toSize();
  return QWidget::sizeHint();
}

void AppCachedNetworkImage::resizeEvent(QResizeEvent*) {
  if (m_placeholder) m_placeholder->setGeometry(rect());
  if (m_errorWidget) m_errorWidget->setGeometry(rect());
}

void AppCachedNetworkImage::paintEvent(QPaintEvent*) {
  if (m_image.isNull()) return;
  QPainter painter(this);
  painter.setClipRect(rect());
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.setOpacity(m_imageOpacity);
  const QRectF target = fittedRect(m_options.fit.value_or(BoxFit::scaleDown),
                                   m_image.deviceIndependentSize(), QRectF(rect()));
  painter.drawImage(target, m_image);
}

#include "moc_app_cached_network_image.cpp"
