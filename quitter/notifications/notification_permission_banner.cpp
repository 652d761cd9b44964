#include "quitter/notifications/notification_permission_banner.h"

#include <QVariantAnimation>

#include "common/generated/app_localizations.h"
#include "common/infrastructure/animation/animations.h"
#include "common/theme/app_feature_colors.h"
#include "common/widget/app_top_banner.h"

namespace {

QString notificationPermissionBannerMessage(NotificationPermissionBannerContext context,
                                            const AppLocalizations& texts) {
  switch (context) {
    case NotificationPermissionBannerContext::achievements:
      return texts.notification_permission_banner_achievements();
    case NotificationPermissionBannerContext::health:
      return texts.notification_permission_banner_health();
    case NotificationPermissionBannerContext::mentions:
      return texts.notification_permission_banner_mentions();
  }
  return {};
}

}  // namespace

NotificationPermissionBanner::NotificationPermissionBanner(
    NotificationPermissionBannerContext context, std::function<void()> onAllow,
    std::function<void()> onClose, QWidget* parent)
    : LocalizedWidget(parent),
      m_context(context),
      m_onAllow(std::move(onAllow)),
      m_onClose(std::move(onClose)),
      m_animation(new QVariantAnimation(this)) {
  setObjectName("notification_permission_banner");
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
  m_animation->setDuration(static_cast<int>(kSizeDuration.count()));
  m_animation->setEasingCurve(QEasingCurve::InOutCubic);
  connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
    m_shown = value.toDouble();
    updateGeometry();
  });
}

void NotificationPermissionBanner::setBannerVisible(bool visible) {
  if (visible == m_visible) return;
  m_visible = visible;
  const double target = visible ? 1.0 : 0.0;
  m_animation->stop();
  if (!Animations::enabled()) {
    m_shown = target;
    updateGeometry();
    return;
  }
  m_animation->setStartValue(m_shown);
  m_animation->setEndValue(target);
  m_animation->start();
}

void NotificationPermissionBanner::retranslate(const AppLocalizations& texts) {
  delete m_banner;
  m_banner = new AppTopBanner(
      interactiveBackgroundColor(this), kIcon,
      notificationPermissionBannerMessage(m_context, texts),
      texts.notification_permission_banner_cta(), [this] { m_onAllow(); },
      [this] { m_onClose(); }, QMargins(8, 8, 8, 0), this);
  m_banner->show();
  placeBanner();
  updateGeometry();
}

int NotificationPermissionBanner::bannerHeightFor(int width) const {
  if (!m_banner) return 0;
  return m_banner->hasHeightForWidth() ? m_banner->heightForWidth(width)
                                       : m_banner->sizeHint().height();
}

int NotificationPermissionBanner::heightForWidth(int width) const {
  return qRound(bannerHeightFor(width) * m_shown);
}

QSize NotificationPermissionBanner::sizeHint() const {
  const int width = m_banner ? m_banner->sizeHint().width() : 0;
  return {width, heightForWidth(width)};
}

void NotificationPermissionBanner::resizeEvent(QResizeEvent* event) {
  LocalizedWidget::resizeEvent(event);
  placeBanner();
}

void NotificationPermissionBanner::placeBanner() {
  // Anchored at the top: a shrinking box cuts the banner off from below.
  if (m_banner) m_banner->setGeometry(0, 0, width(), bannerHeightFor(width()));
}

#include "moc_notification_permission_banner.cpp"
