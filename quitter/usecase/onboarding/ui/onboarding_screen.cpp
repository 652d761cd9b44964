#include "quitter/usecase/onboarding/ui/onboarding_screen.h"

#include <QKeySequence>
#include <QPointer>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <exception>

#include "common/infrastructure/http/session_provider.h"
#include "common/infrastructure/native/native_platform_notifier.h"
#include "common/infrastructure/permissions/notification_permission_handler.h"
#include "common/navigation/app_navigator.h"
#include "common/theme/onboarding_theme.h"
#include "common/widget/safe_bottom_box.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "platform/time_provider.h"
#include "quitter/analytics/analytics_manager.h"
#include "quitter/data/quitter.h"
#include "quitter/data/quitter_database.h"
#include "quitter/remote_config/firebase_remote_config_wrapper.h"
#include "quitter/usecase/onboarding/api/onboarding_account_page_factory.h"
#include "quitter/usecase/onboarding/api/onboarding_extra_page.h"
#include "quitter/usecase/onboarding/api/onboarding_quitline_page_factory.h"
#include "quitter/usecase/onboarding/model/default_currency_provider.h"
#include "quitter/usecase/credentials/api/update_cloud_backup_use_case.h"
#include "quitter/usecase/onboarding/onboarding_log.h"
#include "quitter/usecase/onboarding/ui/box_price_page.h"
#include "quitter/usecase/onboarding/ui/cigs_by_box_page.h"
#include "quitter/usecase/onboarding/ui/cigs_by_day_page.h"
#include "quitter/usecase/onboarding/ui/month_maths_page.h"
#include "quitter/usecase/onboarding/ui/page_dots_indicator.h"
#include "quitter/usecase/onboarding/ui/page_slide_overlay.h"
#include "quitter/usecase/onboarding/ui/quit_date_page.h"
#include "quitter/usecase/onboarding/ui/request_enable_notifications_page.h"

namespace {
OnboardingPageList::Conditions onboardingConditions(const OnboardingRemoteConfig& config,
                                                    bool showNotifications) {
  OnboardingPageList::Conditions conditions;
  // A page whose feature is not in the build is not shown.
  const ServiceRegistry& registry = ServiceRegistry::instance();
  conditions.showSignUp = config.getOnboardingShowSignUp() &&
                          registry.isRegistered<OnboardingAccountPageFactory>();
  conditions.showMonthMaths = config.getOnboardingShowMonthMaths();
  conditions.showSsbPage = config.getOnboardingShowSsbPage() &&
                           registry.isRegistered<OnboardingQuitlinePageFactory>();
  conditions.showNotifications = showNotifications;
  return conditions;
}

QString boolText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

QCoro::Task<> saveAndPublishQuitter(Quitter quitter) {
  co_await QuitterDatabase().saveQuitter(std::move(quitter));
  co_await NativePlatformNotifier().notifyQuitterUpdate();
}
}  // namespace

OnboardingScreen::OnboardingScreen(bool showBackButton, QWidget* parent)
    : QWidget(parent),
      m_showBackButton(showBackButton),
      m_quitDate(getIt<TimeProvider>()->now().toLocalTime()),
      m_remoteConfig(getIt<FirebaseRemoteConfigWrapper>()),
      m_pageList(onboardingConditions(m_remoteConfig, false)),
      m_pages(new QStackedWidget),
      m_dots(new PageDotsIndicator) {
  setObjectName("onboarding_screen");
  setAutoFillBackground(true);
  m_pages->setObjectName("onboarding_pages");
  auto* column = new QVBoxLayout;
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(m_pages, 1);
  column->addSpacing(16);
  column->addWidget(m_dots);
  column->addSpacing(24);
  column->addWidget(new SafeBottomBox);
  auto* content = new QWidget;
  content->setLayout(column);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(new OnboardingTheme(content));

  rebuild();
  runDetached(initializeFirebaseRemoteConfig(), "Refreshing the remote configuration");
  runDetached(checkNotificationPermission(), "Asking whether notifications need a permission");
  runDetached(chooseDefaultCurrency(), "Choosing the currency of the device's location");
}

QCoro::Task<> OnboardingScreen::initializeFirebaseRemoteConfig() {
  QPointer<OnboardingScreen> self(this);
  try {
    co_await getIt<FirebaseRemoteConfigWrapper>()->update();
  } catch (const std::exception& e) {
    // The values in force stay; the questionnaire goes on with them.
    qCDebug(lcOnboarding) << "Remote configuration not refreshed:" << e.what();
    co_return;
  }
  if (!self) co_return;
  m_remoteConfig = OnboardingRemoteConfig(getIt<FirebaseRemoteConfigWrapper>());
  rebuild();
}

QCoro::Task<> OnboardingScreen::checkNotificationPermission() {
  QPointer<OnboardingScreen> self(this);
  const bool needed =
      co_await getIt<NotificationPermissionHandler>()->needsNotificationPermission();
  if (!self || !needed) co_return;
  m_showNotificationsPage = true;
  rebuild();
}

QCoro::Task<> OnboardingScreen::chooseDefaultCurrency() {
  if (m_currency) co_return;
  QPointer<OnboardingScreen> self(this);
  const std::optional<QString> code = co_await DefaultCurrencyProvider().getCurrencyCode();
  if (!self || !code) co_return;
  const std::optional<QuitterCurrency> currency = QuitterCurrency::fromCurrencyCodeOrNull(*code);
  // The user may have picked one meanwhile.
  if (!currency || m_currency) co_return;
  m_currency = currency;
  rebuild();
}

void OnboardingScreen::rebuild() {
  const OnboardingPageList previous = m_pageList;
  m_pageList = OnboardingPageList(onboardingConditions(m_remoteConfig, m_showNotificationsPage));
  m_current = m_pageList.indexFollowing(previous, m_current);

  for (auto it = m_pageWidgets.begin(); it != m_pageWidgets.end();) {
    if (m_pageList.indexOf(it.key())) {
      ++it;
      continue;
    }
    m_pages->removeWidget(it.value());
    it.value()->deleteLater();
    it = m_pageWidgets.erase(it);
  }
  for (Page page : m_pageList.pages()) {
    if (m_pageWidgets.contains(page)) continue;
    QWidget* widget = createPage(page);
    m_pageWidgets.insert(page, widget);
    m_pages->addWidget(widget);
  }

  const bool futureDate = m_quitDate > getIt<TimeProvider>()->now();
  static_cast<CigsCountPage*>(m_pageWidgets.value(Page::cigsByDay))->setFutureDate(futureDate);
  static_cast<CigsCountPage*>(m_pageWidgets.value(Page::cigsByBox))->setFutureDate(futureDate);
  static_cast<BoxPricePage*>(m_pageWidgets.value(Page::boxPrice))->setCurrency(m_currency);
  const auto isLast = [this](Page page) { return m_pageList.isLast(*m_pageList.indexOf(page)); };
  if (auto* maths = static_cast<MonthMathsPage*>(m_pageWidgets.value(Page::monthMaths))) {
    maths->setQuitter(quitter());
    maths->setIsLast(isLast(Page::monthMaths));
  }
  for (Page page : {Page::account, Page::quitline}) {
    if (auto* extra = static_cast<OnboardingExtraPage*>(m_pageWidgets.value(page))) {
      extra->setIsLast(isLast(page));
    }
  }
  m_pages->setCurrentWidget(m_pageWidgets.value(currentPage()));
  m_dots->setPages(m_pageList.size(), m_current);
}

QWidget* OnboardingScreen::createPage(Page page) {
  const auto back = [this] { onBack(); };
  const auto next = [this] { onNext(); };
  const auto forward = [this] { this->forward(); };
  switch (page) {
    case Page::quitDate:
      return new QuitDatePage(
          m_quitDate, [this](const QDateTime& date) { onUpdateQuitDate(date); }, next,
          m_showBackButton);
    case Page::cigsByDay:
      return new CigsByDayPage(
          m_cigsByDay, [this](int value) { onUpdateCigsByDay(value); }, next, back, false);
    case Page::cigsByBox:
      return new CigsByBoxPage(
          m_cigsByBox, [this](int value) { onUpdateCigsByBox(value); }, next, back, false);
    case Page::boxPrice:
      return new BoxPricePage(
          m_boxPrice, m_currency, [this](double price) { onUpdateBoxPrice(price); },
          [this](const QuitterCurrency& currency) { onUpdateQuitterCurrency(currency); }, forward,
          back);
    case Page::account:
      return getIt<OnboardingAccountPageFactory>()->create(forward, back, false);
    case Page::monthMaths:
      return new MonthMathsPage(forward, back, false, quitter());
    case Page::quitline: {
      const auto factory = getIt<OnboardingQuitlinePageFactory>();
      if (m_ssbSent) return factory->createSent(forward, back, false);
      // The form turns into its confirmation by itself: nothing to rebuild.
      // The page may report after this screen is gone.
      return factory->create(
          [self = QPointer<OnboardingScreen>(this)] {
            if (self) self->m_ssbSent = true;
          },
          forward, back, false);
    }
    case Page::notifications:
      return new RequestEnableNotificationsPage([this] { onFinish(); }, back);
  }
  return nullptr;
}

void OnboardingScreen::onUpdateQuitDate(const QDateTime& date) {
  m_quitDate = date;
  rebuild();
}

void OnboardingScreen::onUpdateCigsByDay(int cigarettes) {
  m_cigsByDay = cigarettes;
  rebuild();
}

void OnboardingScreen::onUpdateCigsByBox(int cigarettes) {
  m_cigsByBox = cigarettes;
  rebuild();
}

void OnboardingScreen::onUpdateBoxPrice(double price) {
  m_boxPrice = price;
  rebuild();
}

void OnboardingScreen::onUpdateQuitterCurrency(const QuitterCurrency& currency) {
  m_currency = currency;
  rebuild();
}

void OnboardingScreen::onNext() { moveTo(m_current + 1); }

void OnboardingScreen::onBack() { moveTo(m_current - 1); }

void OnboardingScreen::forward() {
  if (m_pageList.isLast(m_current)) {
    onFinish();
  } else {
    onNext();
  }
}

void OnboardingScreen::handleSystemBack() {
  if (m_current > 0) {
    onBack();
    return;
  }
  // After the present event: the screen is deleted by the pop.
  QTimer::singleShot(0, this, [this] { AppNavigator(this).pop(); });
}

void OnboardingScreen::moveTo(int index) {
  if (index < 0 || index >= m_pageList.size() || index == m_current) return;
  const bool forward = index > m_current;
  QWidget* leaving = m_pages->currentWidget();
  QWidget* arriving = m_pageWidgets.value(m_pageList.at(index));
  m_current = index;
  if (isVisible() && leaving) {
    arriving->resize(m_pages->size());
    if (arriving->layout()) arriving->layout()->activate();
    new PageSlideOverlay(m_pages, leaving->grab(), arriving->grab(), forward);
  }
  m_pages->setCurrentWidget(arriving);
  m_dots->setPages(m_pageList.size(), m_current);
}

Quitter OnboardingScreen::quitter() const {
  return Quitter(m_quitDate, m_cigsByBox, m_cigsByDay, m_boxPrice, m_currency);
}

void OnboardingScreen::onFinish() {
  const Quitter finished = quitter();
  runDetached(saveAndPublishQuitter(finished), "Saving the quit data of the questionnaire");
  UpdateCloudBackupUseCase().launch(finished);
  // Read before the home screen replaces this one.
  const bool loggedIn = getIt<SessionProvider>()->accessToken().has_value();
  const bool dateIsFuture = finished.quitDate() > getIt<TimeProvider>()->now();
  runDetached(AppNavigator(this).pushHomeAndRemoveTheWholeStack(true),
              "Opening the home screen after the questionnaire");
  const AnalyticsManager analytics;
  analytics.logEventWithParameters(
      QStringLiteral("onboarding_completed"),
      {{"has_logged_in", boolText(loggedIn)}, {"date_is_future", boolText(dateIsFuture)}});
  analytics.logEvent(dateIsFuture ? QStringLiteral("onboarding_completed_future")
                                  : QStringLiteral("onboarding_completed_past"));
}

#include "moc_onboarding_screen.cpp"
