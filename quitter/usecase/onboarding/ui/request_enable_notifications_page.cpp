#include "quitter/usecase/onboarding/ui/request_enable_notifications_page.h"

#include <QGraphicsOpacityEffect>
#include <QPointer>
#include <QStackedLayout>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include "common/generated/app_localizations.h"
#include "common/infrastructure/permissions/notification_permission_database.h"
#include "common/infrastructure/permissions/notification_permission_handler.h"
#include "common/theme/app_feature_colors.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/onboarding_theme.h"
#include "common/theme/onboarding_title.h"
#include "common/widget/app_svg.h"
#include "common/widget/button/app_text_button.h"
#include "platform/detached_task.h"
#include "platform/notification_permission_center.h"
#include "platform/scheduler.h"
#include "platform/service_registry.h"
#include "quitter/usecase/onboarding/api/next_button.h"
#include "quitter/usecase/onboarding/api/overlay_back_button.h"
#include "quitter/usecase/onboarding/onboarding_assets.h"

namespace {
constexpr int kNotificationsCrossFadeMs = 300;
constexpr int kNotificationsPictureHeight = 154;

ThemedTextLabel* notificationsBody() {
  auto* body = new ThemedTextLabel(QString(), [](const QWidget* widget) {
    AppTextStyle style = onboardingThemeData(AppThemeData::of(widget)).textTheme.bodyMedium;
    style.color = secondaryTextAdaptive(widget);
    return style;
  });
  body->setAlignment(Qt::AlignCenter);
  body->setWordWrap(true);
  body->setContentsMargins(16, 0, 16, 0);
  return body;
}

// One of the two views: picture, gap, title, 8, body, then the buttons at the bottom.
QWidget* notificationsView(const QString& picture, int gap, OnboardingTitle* title,
                           ThemedTextLabel* body, QList<QWidget*> buttons) {
  auto* view = new QWidget;
  auto* column = new QVBoxLayout(view);
  column->setContentsMargins(8, 0, 8, 0);
  column->setSpacing(0);
  column->addStretch(1);
  AppSvg::Options options;
  options.height = kNotificationsPictureHeight;
  column->addWidget(AppSvg::asset(picture, options), 0, Qt::AlignHCenter);
  column->addSpacing(gap);
  title->setWordWrap(true);
  column->addWidget(title);
  column->addSpacing(8);
  column->addWidget(body);
  column->addStretch(1);
  for (int i = 0; i < buttons.size(); ++i) {
    if (i > 0) column->addSpacing(4);
    column->addWidget(buttons[i]);
  }
  return view;
}
}  // namespace

RequestEnableNotificationsPage::RequestEnableNotificationsPage(std::function<void()> onFinish,
                                                               std::function<void()> onBack,
                                                               QWidget* parent)
    : LocalizedWidget(parent),
      m_onFinish(std::move(onFinish)),
      m_questionTitle(new OnboardingTitle(QString())),
      m_questionBody(notificationsBody()),
      m_allowButton(new NextButton([this] { allow(); })),
      m_laterButton(new AppTextButton(QString(), [this] { finish(); })),
      m_grantedTitle(new OnboardingTitle(QString())),
      m_grantedBody(notificationsBody()),
      m_grantedButton(new NextButton([this] { finish(); })),
      m_crossFade(new QVariantAnimation(this)) {
  initOnboardingAssets();
  setObjectName("request_enable_notifications_page");
  m_allowButton->setObjectName("allow_notifications_button");
  m_laterButton->setObjectName("maybe_later_button");
  m_laterButton->setFillsWidth(true);
  m_grantedButton->setObjectName("notifications_allowed_finish_button");
  m_questionView =
      notificationsView("packages/common/assets/notifications/enable_notifications.svg", 32,
                        m_questionTitle, m_questionBody, {m_allowButton, m_laterButton});
  m_questionView->setObjectName("notifications_question_view");
  m_grantedView =
      notificationsView("packages/common/assets/notifications/notifications_allowed.svg", 24,
                        m_grantedTitle, m_grantedBody, {m_grantedButton});
  m_grantedView->setObjectName("notifications_granted_view");

  auto* stack = new QStackedLayout(this);
  stack->setStackingMode(QStackedLayout::StackAll);
  stack->addWidget(m_grantedView);
  stack->addWidget(m_questionView);
  for (QWidget* view : {m_questionView, m_grantedView}) {
    auto* effect = new QGraphicsOpacityEffect(view);
    view->setGraphicsEffect(effect);
  }
  m_crossFade->setDuration(kNotificationsCrossFadeMs);
  m_crossFade->setStartValue(0.0);
  m_crossFade->setEndValue(1.0);
  connect(m_crossFade, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
    const double granted = value.toDouble();
    static_cast<QGraphicsOpacityEffect*>(m_grantedView->graphicsEffect())->setOpacity(granted);
    static_cast<QGraphicsOpacityEffect*>(m_questionView->graphicsEffect())->setOpacity(1 - granted);
  });
  showOutcome();
  new OverlayBackButton(this, std::move(onBack));
}

void RequestEnableNotificationsPage::retranslate(const AppLocalizations& texts) {
  m_questionTitle->setText(texts.allow_notifications_question_title());
  m_questionBody->setText(texts.allow_notifications_question_body());
  m_allowText = texts.allow_notifications_button_allow();
  m_openSettingsText = texts.allow_notifications_button_open_settings();
  m_laterButton->setText(texts.dialog_rate_button_later());
  m_grantedTitle->setText(texts.allow_notifications_allowed_title());
  m_grantedBody->setText(texts.allow_notifications_allowed_body());
  m_grantedButton->setLabel(texts.global_finish());
  showOutcome();
}

void RequestEnableNotificationsPage::allow() {
  if (m_outcome == Outcome::denied) {
    runDetached(getIt<NotificationPermissionCenter>()->openNotificationSettings(),
                "Opening the notification settings");
    return;
  }
  runDetached(requestPermission(), "Requesting the notification permission");
}

QCoro::Task<> RequestEnableNotificationsPage::requestPermission() {
  QPointer<RequestEnableNotificationsPage> self(this);
  const NotificationSettings settings =
      co_await getIt<NotificationPermissionHandler>()->requestNotificationsPermission();
  if (!self) co_return;
  if (settings.authorizationStatus == AuthorizationStatus::authorized) {
    m_outcome = Outcome::granted;
  } else if (settings.authorizationStatus == AuthorizationStatus::denied) {
    m_outcome = Outcome::denied;
  } else {
    co_return;
  }
  if (m_outcome == Outcome::granted) m_crossFade->start();
  showOutcome();
}

void RequestEnableNotificationsPage::finish() {
  // A second tap during the pause would finish twice.
  if (m_finishing) return;
  m_finishing = true;
  runDetached(finishAfterPause(), "Finishing the notification page");
}

QCoro::Task<> RequestEnableNotificationsPage::finishAfterPause() {
  QPointer<RequestEnableNotificationsPage> self(this);
  // Dealt with, so the home screen does not ask again at once; not awaited.
  runDetached(getIt<NotificationPermissionDatabase>()->setIosNotificationsPermissionSkipped(),
              "Noting the notification prompt as dealt with");
  co_await Scheduler::current()->sleepFor(kFinishDelay);
  if (self && m_onFinish) m_onFinish();
}

void RequestEnableNotificationsPage::showOutcome() {
  const bool granted = m_outcome == Outcome::granted;
  m_allowButton->setLabel(m_outcome == Outcome::denied ? m_openSettingsText : m_allowText);
  // The hidden view ignores touches.
  m_grantedView->setAttribute(Qt::WA_TransparentForMouseEvents, !granted);
  m_questionView->setAttribute(Qt::WA_TransparentForMouseEvents, granted);
  m_grantedView->setEnabled(granted);
  m_questionView->setEnabled(!granted);
  if (m_crossFade->state() != QAbstractAnimation::Running) {
    static_cast<QGraphicsOpacityEffect*>(m_grantedView->graphicsEffect())->setOpacity(granted);
    static_cast<QGraphicsOpacityEffect*>(m_questionView->graphicsEffect())->setOpacity(!granted);
  }
  (granted ? m_grantedView : m_questionView)->raise();
}

#include "moc_request_enable_notifications_page.cpp"
