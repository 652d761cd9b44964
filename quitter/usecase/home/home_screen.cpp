/*
 * Builds the home page and keeps it current. The constructor fetches the services, starts the
 * timers and queues the start-up chores; retranslate then creates the widgets through rebuild, and
 * rebuildCards refills only the card column when the order or the live session on show changes.
 * Each one-second tick runs updateScreen, which updates m_stats and the achievements' remaining
 * times; the change signals of those two refresh the health card and the achievements row.
 * Coroutines that touch the screen after a wait check a QPointer first, since the screen may be
 * deleted meanwhile.
 */
#include "quitter/usecase/home/home_screen.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cmath>

#include "common/generated/app_localizations.h"
#include "common/infrastructure/permissions/notification_permission_database.h"
#include "common/infrastructure/permissions/notification_permission_handler.h"
#include "common/navigation/app_navigator.h"
#include "common/theme/app_theme_data.h"
#include "common/utils/human_readable_time_formatter.h"
#include "common/widget/app_texts.h"
#include "common/widget/button/app_icon_button.h"
#include "common/widget/button/app_text_button.h"
#include "common/widget/layout/app_card.h"
#include "common/widget/layout/app_scroll_area.h"
#include "common/widget/material_icon.h"
#include "common/widget/scaffold/app_scaffold.h"
#include "platform/detached_task.h"
#include "platform/no_screenshot.h"
#include "platform/scheduler.h"
#include "platform/service_registry.h"
#include "platform/time_provider.h"
#include "quitter/data/current_quitter.h"
#include "quitter/data/quitter_change_notifier.h"
#include "quitter/notifications/home_screen_context.h"
#include "quitter/notifications/live_app_notification_click_handler.h"
#include "quitter/notifications/notifications_scheduler.h"
#include "quitter/notifications/select_notification_subject.h"
#include "quitter/router/app_screens.h"
#include "quitter/router/screen_names.h"
#include "quitter/usecase/achievements/api/achievement_repository.h"
#include "quitter/usecase/ads/api/ads_consent_manager.h"
#include "quitter/usecase/appstore_rating/api/app_store_rating_manager.h"
#include "quitter/usecase/ads/api/interstitial_ads_manager.h"
#include "quitter/usecase/community/api/fetch_last_message_use_case.h"
#include "quitter/usecase/community/api/last_chat_message_database.h"
#include "quitter/usecase/credentials/api/credentials_database.h"
#include "quitter/usecase/credentials/api/update_user_use_case.h"
#include "quitter/usecase/health/api/health_improvement_repository.h"
#include "quitter/usecase/home/home_achievement_item.h"
#include "quitter/usecase/home/home_assets.h"
#include "quitter/usecase/home/home_card.h"
#include "quitter/usecase/home/home_clock_view.h"
#include "quitter/usecase/home/home_page_colors.h"
#include "quitter/usecase/home/home_progress_sharer.h"
#include "quitter/usecase/home/home_screen_order_database.h"
#include "quitter/usecase/home/overall_row.h"
#include "quitter/usecase/home/periodic_timer.h"
#include "quitter/usecase/home/quit_stats_change_notifier.h"
#include "quitter/usecase/home/see_all_achievements_widget.h"
#include "quitter/usecase/live_sessions/api/get_session_for_home_row_use_case.h"
#include "quitter/usecase/live_sessions/api/get_session_streaming_use_case.h"
#include "quitter/usecase/live_sessions/api/get_sessions_use_case.h"
#include "quitter/usecase/live_sessions/api/live_session_banner_change_notifier.h"
#include "quitter/usecase/live_sessions/api/live_sessions_remote_config.h"
#include "quitter/usecase/live_sessions/api/refresh_upcoming_session_status_use_case.h"
#include "quitter/usecase/live_sessions/api/session_streaming_top_bar_factory.h"
#include "quitter/usecase/live_sessions/api/update_live_session_banner_use_case.h"
#include "quitter/usecase/profile/api/avatar_app_bar_widget_factory.h"
#include "quitter/usecase/share_texts/social_media_share_text_generator.h"
#include "quitter/usecase/stats/api/share_stats_text_generator.h"
#include "quitter/widgets/currency_coin.h"
#include "quitter/widgets/share_icon_button.h"

using namespace std::chrono_literals;

namespace {

constexpr char32_t kHomeSettingsIcon = 0xF36E;
constexpr char32_t kHomeCompletedIcon = 0xE159;
const QColor kHomeCompletedColor(0x52, 0xD0, 0x94);

// A use case of its own, alive until its request is through.
QCoro::Task<> reloadSignedInProfile() {
  const std::shared_ptr<UpdateUserUseCase> useCase = getIt<UpdateUserUseCase>();
  co_await useCase->launch();
}

// A stand-in record while no quit data are stored: quit now, nothing smoked.
Quitter homeQuitterOrNow(const TimeProvider& time) {
  if (const std::optional<Quitter>& quitter = currentQuitter()) return *quitter;
  return Quitter(time.now(), 0, 0, 0.0, std::nullopt);
}

}  // namespace

// Creates no cards: those come with rebuild. Until then the card pointers are null, and signals
// that arrive early make the refresh methods return without doing anything.
HomeScreen::HomeScreen(QWidget* parent)
    : LocalizedWidget(parent),
      m_scheduler(Scheduler::current()),
      m_time(getIt<TimeProvider>()),
      m_achievements(getIt<AchievementRepository>()),
      m_health(getIt<HealthImprovementRepository>()) {
  setObjectName("home_screen");
  initHomeAssets();
  m_layout = new QVBoxLayout(this);
  m_layout->setContentsMargins(0, 0, 0, 0);
  // Must exist before the timers, the achievement calls and the connections below, which all use
  // it. As a child of the screen it is deleted with it.
  m_stats = new QuitStatsChangeNotifier(homeQuitterOrNow(*m_time), this);
  connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
          &HomeScreen::didChangeAppLifecycleState);
  // Also sets m_liveSessionsEnabled, which rebuild and makeCard read to decide on the banner and
  // the live-session card.
  startTimers();
  getIt<SelectNotificationSubject>()->listen(this, [this](const QString& payload) {
    LiveAppNotificationClickHandler::onNotificationClick(this, payload);
  });
  getIt<HomeScreenContext>()->set(this);

  // The queued work captures the screen by raw pointer, so every id goes into m_pending for the
  // destructor to cancel. Ids are not removed once their work has run.
  auto after = [this](std::chrono::milliseconds delay, std::function<void()> work) {
    m_pending.push_back(m_scheduler->schedule(delay, std::move(work)));
  };
  // Once the first frame is out.
  after(0ms, [this] { afterFirstFrame(); });
  auto lastMessage = getIt<LastChatMessageDatabase>();
  connect(lastMessage.get(), &LastChatMessageDatabase::changed, this,
          &HomeScreen::refreshCommunityCard);
  // The signal is connected first, so that a change reported during the load reaches the community
  // card.
  lastMessage->load();
  CurrencyCoin::precache(this, m_stats->quitter().currency());
  after(500ms, [this] {
    const std::shared_ptr<AppStoreRatingManager> rating = getIt<AppStoreRatingManager>();
    runDetached(rating, rating->showDialogIfNeeded(this), "Rating prompt");
  });
  after(2s, [] {
    runDetached(getIt<NotificationsScheduler>()->scheduleNotifications(true),
                "Scheduling notifications");
  });
  // Sorting comes first, because the remaining times are worked out for m_sortedAchievements,
  // which is empty until then. The row's signal is connected only afterwards; the first tiles come
  // from rebuildCards.
  updateAchievements();
  updateAchievementsRemainingTimes();
  connect(m_achievements.get(), &AchievementRepository::remainingTimesChanged, this,
          &HomeScreen::refreshAchievementsRow);
  connect(m_stats, &QuitStatsChangeNotifier::changed, this, &HomeScreen::refreshHealthCard);
  // New quit data show at once, not at the next tick.
  connect(QuitterChangeNotifier::instance().get(), &QuitterChangeNotifier::changed, this, [this] {
    m_stats->update();
    updateAchievementsRemainingTimes();
  });
  runDetached(getIt<NotificationPermissionHandler>()->enableIosProvisionalNotifications(),
              "Provisional notifications");
  after(1s, [this] { runDetached(refreshLiveSessions(), "Refreshing live sessions"); });
  connect(getIt<LiveSessionBannerChangeNotifier>().get(),
          &LiveSessionBannerChangeNotifier::changed, this, &HomeScreen::applyBanner);
  // Until the order is there, m_cardOrder is empty and the column holds nothing but the overall
  // card.
  runDetached(loadCardOrder(), "Loading the home order");
}

// Timers and queued work call back through a raw pointer to the screen, so both are stopped before
// the members go.
HomeScreen::~HomeScreen() {
  stopTimers();
  for (quint64 id : m_pending) m_scheduler->cancel(id);
}

void HomeScreen::paintEvent(QPaintEvent* event) {
  LocalizedWidget::paintEvent(event);
  if (m_painted) return;
  // Set before the call is queued, so that a second paint before the event loop turns does not
  // start the network work twice. Qt drops the queued call if the screen is destroyed first.
  m_painted = true;
  // On the next turn of the event loop, after this frame (a screenshot exits before it).
  QMetaObject::invokeMethod(this, [this] { afterFirstPaint(); }, Qt::QueuedConnection);
}

// The network, and the TLS library its first request loads, wait until the home has been drawn
// once; stored live sessions come with the request, just after that frame.
void HomeScreen::afterFirstPaint() {
  fetchLastMessage();
  runDetached(loadSessions(), "Loading live sessions");
}

// Starts the chores as detached tasks, so a prompt that stays open does not hold up the others.
// The profile is reloaded only when credentials are stored.
void HomeScreen::afterFirstFrame() {
  runDetached(getIt<NoScreenshot>()->screenshotOn(), "Allowing screenshots");
  if (getIt<CredentialsDatabase>()->credentials()) {
    runDetached(reloadSignedInProfile(), "Reloading the account's profile");
  }
  runDetached(askForNotificationsThenConsent(), "Notification permission screen");
  runDetached(getIt<InterstitialAdsManager>()->loadIfEligible(), "Loading an interstitial");
}

// Shows the two prompts one after the other, so that they do not cover each other. The
// notification screen comes first, if the database says to ask; the consent step follows half a
// second after it closes, or half a second after the check when there was nothing to ask.
QCoro::Task<> HomeScreen::askForNotificationsThenConsent() {
  QPointer<HomeScreen> self(this);
  const bool ask =
      co_await getIt<NotificationPermissionDatabase>()->shouldAskForIosNotificationsPermissionAgain();
  // self turns null when the screen is deleted during the wait; from then on no member may be
  // used.
  if (!self) co_return;
  if (ask) {
    QWidget* screen = AppScreens::create(
        RouteTarget{ScreenNames::kRequestEnableNotifications, {{"source", "home"}}},
        ScreenNames::kRequestEnableNotifications);
    co_await AppNavigator(this).push(screen);
    // The app may have closed under the prompt.
    if (!self) co_return;
  }
  co_await m_scheduler->sleepFor(500ms);
  if (!self) co_return;
  co_await getIt<AdsConsentManager>()->showConsentFormIfRequired(this);
}

// A timer that is still running is left alone, so repeated calls do not shift its rhythm or create
// a second one. Callers can therefore call this without knowing whether the timers were stopped.
void HomeScreen::startTimers() {
  if (!m_secondTimer || !m_secondTimer->isActive()) {
    m_secondTimer = std::make_unique<PeriodicTimer>(m_scheduler, kSecondTick,
                                                    [this] { updateScreen(); });
  }
  // Read again at each start, not at each tick, so the banner and the live-session card follow the
  // value of the last start.
  m_liveSessionsEnabled = getIt<LiveSessionsRemoteConfig>()->isLiveSessionsEnabled();
  if (m_liveSessionsEnabled && (!m_liveSessionTimer || !m_liveSessionTimer->isActive())) {
    m_liveSessionTimer = std::make_unique<PeriodicTimer>(m_scheduler, kLiveSessionTick, [this] {
      runDetached(refreshLiveSessions(), "Refreshing live sessions");
    });
  }
}

// Destroys the timers instead of pausing them; startTimers treats a missing timer like an inactive
// one and makes a new one.
void HomeScreen::stopTimers() {
  m_secondTimer.reset();
  m_liveSessionTimer.reset();
}

bool HomeScreen::secondTimerActive() const { return m_secondTimer && m_secondTimer->isActive(); }

bool HomeScreen::liveSessionTimerActive() const {
  return m_liveSessionTimer && m_liveSessionTimer->isActive();
}

void HomeScreen::fetchLastMessage() {
  const std::shared_ptr<FetchLastMessageUseCase> fetch = getIt<FetchLastMessageUseCase>();
  runDetached(fetch, fetch->launch(), "Fetching the last chat message");
}

void HomeScreen::updateScreen() {
  // Rounding to the nearest second absorbs ticks that come slightly early or late: 9,980 ms and
  // 10,020 ms both give 10, which is divisible by 5, so the message is fetched. 11,010 ms gives 11
  // and fetches nothing.
  const qint64 second = std::llround(m_time->now().toMSecsSinceEpoch() / 1000.0);
  if (second % 5 == 0) fetchLastMessage();
  // The stats go first, because the remaining times are worked out from m_stats->quitter().
  m_stats->update();
  updateAchievementsRemainingTimes();
  // The choice depends on the current time as well as on the list, so it is made again at each
  // tick even when no new sessions have come in.
  const std::optional<LiveSession> row =
      GetSessionForHomeRowUseCase(m_liveSessions, m_time->now()).launch();
  // Rebuilding deletes the cards and with them the sideways scroll position of the achievements,
  // so it happens only when the session differs.
  if (row != m_homeRowSession) {
    m_homeRowSession = row;
    rebuildCards();
  }
  if (m_liveSessionsEnabled) {
    const std::shared_ptr<UpdateLiveSessionBannerUseCase> banner =
        getIt<UpdateLiveSessionBannerUseCase>();
    runDetached(banner, banner->launch(), "Live-session banner");
  }
}

QCoro::Task<> HomeScreen::refreshLiveSessions() {
  // Checked here too, because the delayed call from the constructor and the one in launchScreen do
  // not look at m_liveSessionsEnabled. Nothing below uses a member of the screen, so no QPointer
  // is needed.
  if (!getIt<LiveSessionsRemoteConfig>()->isLiveSessionsEnabled()) co_return;
  co_await getIt<GetSessionStreamingUseCase>()->launch();
  co_await getIt<RefreshUpcomingSessionStatusUseCase>()->launch();
  co_await getIt<UpdateLiveSessionBannerUseCase>()->launch();
}

// Fetches into a local list and touches the members only after the wait, once it is known that the
// screen still exists. A failure leaves the previous list and cards in place.
QCoro::Task<> HomeScreen::loadSessions() {
  QPointer<HomeScreen> self(this);
  std::vector<LiveSession> sessions;
  try {
    sessions = co_await getIt<GetSessionsUseCase>()->launch();
  } catch (const std::exception&) {
    // Offline without a stored copy: the home stays as it is.
    co_return;
  }
  if (!self) co_return;
  m_liveSessions = std::move(sessions);
  // Chosen here together with the new list, so that the next tick finds the same session and does
  // not rebuild the cards a second time, unless the time has changed the choice.
  m_homeRowSession = GetSessionForHomeRowUseCase(m_liveSessions, m_time->now()).launch();
  rebuildCards();
}

// Runs at start-up and again after the edit screen has closed; each run replaces the whole order
// and rebuilds the cards from it.
QCoro::Task<> HomeScreen::loadCardOrder() {
  QPointer<HomeScreen> self(this);
  std::vector<HomeScreenItem> order = co_await getIt<HomeScreenOrderDatabase>()->load();
  if (!self) co_return;
  m_cardOrder = std::move(order);
  rebuildCards();
}

void HomeScreen::didChangeAppLifecycleState(Qt::ApplicationState state) {
  if (state == Qt::ApplicationActive) {
    // Refreshing before the timers start brings the page up to date at once; otherwise it would
    // show old values until the first tick.
    updateScreen();
    startTimers();
  } else if (state != Qt::ApplicationInactive) {
    // A desktop window that lost the focus is still on screen: only hidden or suspended stops.
    stopTimers();
  }
}

// The timers stay off while the other screen is open, and the code after the push runs once it has
// closed. The name and the arguments are taken by value, because the coroutine still needs its own
// copies after the caller has returned.
QCoro::Task<> HomeScreen::launchScreen(QString screenClass, bool updateAchievementsWhenComingBack,
                                       QVariantMap arguments) {
  stopTimers();
  QPointer<HomeScreen> self(this);
  QWidget* screen = AppScreens::create(RouteTarget{screenClass, std::move(arguments)}, screenClass);
  co_await AppNavigator(this).push(screen);
  if (!self) co_return;
  // Sorted before updateScreen, which then works out the remaining times for the new list.
  if (updateAchievementsWhenComingBack) updateAchievements();
  updateScreen();
  runDetached(refreshLiveSessions(), "Refreshing live sessions");
  startTimers();
}

// Does not wait for the opened screen: launchScreen runs up to its first wait and returns here, so
// the ad is requested while that screen is open and not after it closes.
void HomeScreen::launch(const QString& screenClass, bool updateAchievementsWhenComingBack,
                        bool showAd) {
  runDetached(launchScreen(screenClass, updateAchievementsWhenComingBack), "Opening " + screenClass);
  if (showAd) runDetached(getIt<InterstitialAdsManager>()->showAdIfPossible(), "Interstitial");
}

void HomeScreen::onAchievementClicked(const std::shared_ptr<const Achievement>& achievement) {
  stopTimers();
  QWidget* screen = AppScreens::create(
      RouteTarget{ScreenNames::kAchievementsDetail, {{"id", achievement->id()}, {"from", "home"}}},
      ScreenNames::kAchievementsDetail);
  runDetached(AppNavigator(this).push(screen), "Opening an achievement");
  runDetached(getIt<InterstitialAdsManager>()->showAdIfPossible(), "Interstitial");
  startTimers();
}

// Takes a sorted snapshot for the current quitter and stats. The ticks only update the times of
// this list; it is sorted again when a screen opened with updateAchievementsWhenComingBack closes.
void HomeScreen::updateAchievements() {
  m_sortedAchievements =
      m_achievements->sortedAchievements(m_stats->quitter(), m_stats->quitStats());
}

// The repository reports new times through remainingTimesChanged, and that signal brings
// refreshAchievementsRow into play.
void HomeScreen::updateAchievementsRemainingTimes() {
  m_achievements->updateRemainingTimes(m_sortedAchievements, m_stats->quitter());
}

QCoro::Task<> HomeScreen::onShareProgress() {
  const AppLocalizations& texts = appTexts(this);
  // The stats text is made first, because the social media text is built from it.
  const QString stats =
      ShareStatsTextGenerator(texts, m_stats->quitter(), m_stats->quitStats()).generate();
  const QString text = SocialMediaShareTextGenerator::forAppUser(texts).generateShareStatsText(stats);
  // A local of the coroutine, so it lives until the sharing has finished.
  HomeProgressSharer sharer(this);
  co_await sharer.share(m_stats->quitter(), m_stats->quitStats(), text);
}

void HomeScreen::applyBanner() {
  // There is no banner when live sessions were switched off at the last rebuild, or before the
  // first one.
  if (!m_banner) return;
  auto notifier = getIt<LiveSessionBannerChangeNotifier>();
  const bool shown = m_liveSessionsEnabled && notifier->isVisible();
  m_banner->setVisible(shown);
}

void HomeScreen::retranslate(const AppLocalizations& texts) {
  // Compares the address of the texts, not their content: the same object with a page already
  // built changes nothing, while another object or a missing page leads to a full rebuild.
  if (m_texts == &texts && m_scaffold) return;
  m_texts = &texts;
  rebuild();
}

void HomeScreen::rebuild() {
  // Takes the whole old page with it, so the pointers into that page are cleared right after.
  // m_clock and m_cardsColumn get new values below, before rebuildCards uses the column. On the
  // first call the pointer is null and the delete does nothing.
  delete m_scaffold;
  m_communityCard = nullptr;
  m_healthCard = nullptr;
  m_achievementsRow = nullptr;
  m_banner = nullptr;
  const AppLocalizations& texts = *m_texts;
  const bool dark = AppThemeData::of(this).isDark();

  auto* body = new QWidget;
  auto* bodyColumn = new QVBoxLayout(body);
  bodyColumn->setContentsMargins(0, 0, 0, 0);
  bodyColumn->setSpacing(0);
  if (m_liveSessionsEnabled) {
    // Pinned above the list; the list moves down while it shows.
    m_banner = getIt<SessionStreamingTopBarFactory>()->create();
    m_banner->setObjectName("home_live_session_banner");
    bodyColumn->addWidget(m_banner);
  }
  auto* scroll = new AppScrollArea;
  scroll->setObjectName("home_scroll");
  auto* content = new QWidget;
  // A plain child widget does not paint the Window colour of its palette unless this is on;
  // without it the page colour set below would not show.
  content->setAutoFillBackground(true);
  QPalette palette = content->palette();
  palette.setColor(QPalette::Window, HomePageColors::page(dark));
  content->setPalette(palette);
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 24);
  column->setSpacing(16);
  m_clock = new HomeClockView(m_stats);
  column->addWidget(m_clock);
  auto* overall = new AppCard(new OverallRow(m_stats), [this] {
    launch(ScreenNames::kOverallProgressDetail, false, true);
  });
  overall->setObjectName("home_overall_card");
  auto* cards = new QWidget;
  m_cardsColumn = new QVBoxLayout(cards);
  m_cardsColumn->setContentsMargins(16, 0, 16, 0);
  m_cardsColumn->setSpacing(16);
  // Has to be the first entry, because rebuildCards keeps index 0 and deletes everything after it.
  m_cardsColumn->addWidget(overall);
  column->addWidget(cards);
  auto* edit = new AppTextButton(texts.edit_home_title(), [this] {
    // The lambda captures nothing and gets the screen as a parameter. Parameters are copied into
    // the coroutine, while captures belong to the lambda object, which is gone before the edit
    // screen closes.
    runDetached(
        [](HomeScreen* home) -> QCoro::Task<> {
          QPointer<HomeScreen> self(home);
          // Returns only when the edit screen has closed, so the order loaded next includes what
          // was saved there.
          co_await home->launchScreen(ScreenNames::kEditHomeOrder);
          if (!self) co_return;
          co_await home->loadCardOrder();
        }(this),
        "Editing the home order");
  });
  edit->setObjectName("home_edit_order");
  column->addWidget(edit, 0, Qt::AlignHCenter);
  column->addStretch(1);
  scroll->setContent(content);
  bodyColumn->addWidget(scroll, 1);

  auto* share = new ShareIconButton;
  share->setObjectName("home_share");
  share->setToolTip(texts.global_share());
  connect(share, &QAbstractButton::clicked, this,
          [this] { runDetached(onShareProgress(), "Sharing the progress"); });
  auto* settings = new AppIconButton(kHomeSettingsIcon);
  settings->setObjectName("home_settings");
  settings->setToolTip(texts.preferences());
  connect(settings, &QAbstractButton::clicked, this,
          [this] { launch(ScreenNames::kSettings, true); });
  AppScaffold::Options options;
  options.showBackButton = false;
  options.body = body;
  options.actions = {share, settings};
  // The profiles' own picture, which opens the user's profile.
  if (ServiceRegistry::instance().isRegistered<AvatarAppBarWidgetFactory>()) {
    options.actions << getIt<AvatarAppBarWidgetFactory>()->createAvatarAppBarWidget(
        nullptr, ComingFrom::home, [] {});
  }
  // The options are moved away here, so all actions must be in the list before this line.
  m_scaffold = new AppScaffold(std::move(options));
  m_layout->addWidget(m_scaffold);
  // The new page has only the overall card and a banner of unknown visibility; these two calls add
  // the other cards and apply the notifier's current state.
  rebuildCards();
  applyBanner();
}

void HomeScreen::rebuildCards() {
  // The order or the sessions can arrive before the page is built. They are already stored in
  // their members by then, and rebuild calls this again.
  if (!m_cardsColumn) return;
  // The overall card stays first; the ordered cards follow it.
  while (m_cardsColumn->count() > 1) {
    // Taking an entry out moves the following ones down, so index 1 is always the next to go: with
    // 7 entries, six passes leave just the overall card. takeAt hands over the layout item without
    // deleting its widget, so both are deleted.
    QLayoutItem* item = m_cardsColumn->takeAt(1);
    delete item->widget();
    delete item;
  }
  m_communityCard = nullptr;
  m_healthCard = nullptr;
  m_achievementsRow = nullptr;
  m_achievementsScroll = nullptr;
  // The new row starts without tiles. If the old key were kept, refreshAchievementsRow would find
  // it equal and leave the row empty.
  m_shownAchievementRow.clear();
  for (HomeScreenItem item : m_cardOrder) {
    if (HomeCard* card = makeCard(item)) m_cardsColumn->addWidget(card);
  }
  // makeCard leaves the changing content of these three cards blank, so it is filled in here and
  // not at the next signal.
  refreshCommunityCard();
  refreshHealthCard();
  refreshAchievementsRow();
}

// Makes one card and, for the community, achievements and health cards, keeps the pointers that
// the refresh methods need. Those pointers are valid until the next rebuildCards. m_texts must be
// set.
HomeCard* HomeScreen::makeCard(HomeScreenItem item) {
  const AppLocalizations& texts = *m_texts;
  HomeCard* card = nullptr;
  switch (item) {
    case HomeScreenItem::community:
      card = new HomeCard("packages/common/assets/home/community.svg", [this] {
        launch(ScreenNames::kCommunity, false, true);
      });
      card->setTitle(texts.mainscreen_help());
      m_communityCard = card;
      break;
    case HomeScreenItem::liveSessions:
      // The one case without a card; rebuildCards skips the null. The check also guards the use of
      // m_homeRowSession below, and updateScreen rebuilds the cards when that session comes or
      // goes.
      if (!m_liveSessionsEnabled || !m_homeRowSession) return nullptr;
      card = new HomeCard("packages/common/assets/home/videocall.svg",
                          [this] { launch(ScreenNames::kLiveSessionsList); });
      card->setTitle(texts.live_session_section_title());
      card->setLines(HumanReadableTimeFormatter().format(texts, m_homeRowSession->date.toLocalTime()),
                     m_homeRowSession->sessionTitle);
      break;
    case HomeScreenItem::achievements: {
      card = new HomeCard(QString(), [this] { launch(ScreenNames::kAchievementsList, true, true); });
      card->setTitle(texts.mainscreen_achievements());
      auto* seeAll = new AppTextButton(texts.see_all_achievements_simple(),
                                       [this] { launch(ScreenNames::kAchievementsList, true); });
      seeAll->setObjectName("home_see_all_achievements");
      card->setTrailing(seeAll);
      // A row that scrolls sideways, as tall as its tiles.
      auto* scroll = new AppScrollArea;
      m_achievementsScroll = scroll;
      // Starts empty; refreshAchievementsRow fills it and sets the height of the scroll area
      // around it.
      m_achievementsRow = new QWidget;
      m_achievementsRow->setObjectName("home_achievements_row");
      auto* row = new QHBoxLayout(m_achievementsRow);
      row->setContentsMargins(0, 0, 0, 0);
      row->setSpacing(12);
      scroll->setContent(m_achievementsRow);
      card->addBelow(scroll);
      break;
    }
    case HomeScreenItem::health:
      card = new HomeCard("packages/common/assets/home/health.svg",
                          [this] { launch(ScreenNames::kHealthList, true); });
      card->setTitle(texts.health_improvements());
      m_healthCard = card;
      break;
    case HomeScreenItem::course:
      card = new HomeCard("packages/common/assets/course/reading-a-book-71.svg",
                          [this] { launch(ScreenNames::kCourse, true); });
      card->setTitle(texts.section_course());
      card->setLines(texts.section_course_description());
      break;
    case HomeScreenItem::cravings:
      card = new HomeCard("packages/common/assets/home/resist_cravings.svg",
                          [this] { launch(ScreenNames::kCravings, true); });
      card->setTitle(texts.cravings_zero_case_title());
      card->setLines(texts.cravings_description());
      break;
  }
  // Built from the stored name, for example "home_card_health".
  card->setObjectName("home_card_" + HomeScreenItems::name(item));
  return card;
}

void HomeScreen::refreshCommunityCard() {
  if (!m_communityCard || !m_texts) return;
  const std::optional<LastChatMessage>& message = getIt<LastChatMessageDatabase>()->message();
  // Without a stored message the card invites the user to chat.
  if (message) {
    m_communityCard->setLines(message->nick, message->text, true);
  } else {
    m_communityCard->setLines(m_texts->community_user_invitationtochat());
  }
}

// Shows the improvement unlocked last or, before the first one is unlocked, the next to come. If
// there is neither, the text is empty.
void HomeScreen::refreshHealthCard() {
  if (!m_healthCard || !m_texts) return;
  const QuitStats& stats = m_stats->quitStats();
  std::optional<HealthImprovement> shown = m_health->getLastUnlockedHealthImprovement(stats);
  const bool completed = shown.has_value();
  if (!shown) shown = m_health->getNextHealthImprovementToUnlock(stats);
  const QString body = shown ? m_health->body(*m_texts, *shown) : QString();
  // This runs at every change of the stats, so an unchanged card is left alone. The text alone is
  // not enough: when the first improvement unlocks, the same text can go from next to completed,
  // and only the flag tells them apart. On a new card the property is unset and reads as false.
  if (body == m_healthCard->firstLine() && completed == m_healthCard->property("completed").toBool()) {
    return;
  }
  m_healthCard->setProperty("completed", completed);
  m_healthCard->setLines(body);
  // The object name set below lets later calls find the mark, so a card gets it only once.
  if (completed && !m_healthCard->findChild<MaterialIcon*>("home_health_completed")) {
    auto* mark = new MaterialIcon(kHomeCompletedIcon, 20, kHomeCompletedColor);
    mark->setObjectName("home_health_completed");
    m_healthCard->setMark(mark);
  }
}

// Runs at each change of the remaining times, but replaces the tiles only when the key built here
// differs from the one last shown.
void HomeScreen::refreshAchievementsRow() {
  if (!m_achievementsRow || !m_texts) return;
  const AchievementList shown =
      m_achievements->homeAchievements(m_stats->quitter(), m_stats->quitStats(), false);
  // Only a new set of tiles or a tile that unlocked rebuilds the row.
  QStringList key;
  for (const auto& achievement : shown) {
    // Time left means locked; zero or less counts as unlocked. When it runs out, the entry changes
    // from "/locked" to "/unlocked" and the row is rebuilt.
    const bool locked = m_achievements->remainingTime(*achievement).count() > 0;
    key << achievement->id() + (locked ? "/locked" : "/unlocked");
  }
  if (key == m_shownAchievementRow) return;
  m_shownAchievementRow = key;
  // The cast holds because makeCard gives this widget a QHBoxLayout.
  auto* row = static_cast<QHBoxLayout*>(m_achievementsRow->layout());
  // takeAt returns null once the row is empty, which ends the loop. The stretch at the end has no
  // widget, and deleting null does nothing.
  while (QLayoutItem* item = row->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  bool firstLockedSeen = false;
  for (const auto& achievement : shown) {
    const bool locked = m_achievements->remainingTime(*achievement).count() > 0;
    // True for the first locked achievement alone: for unlocked, locked, locked the values are
    // false, true, false.
    const bool firstLocked = locked && !firstLockedSeen;
    firstLockedSeen = firstLockedSeen || locked;
    const std::optional<QString> title =
        m_achievements->title(*m_texts, achievement, m_stats->quitter());
    // An achievement without a title gets no tile.
    if (!title) continue;
    row->addWidget(new HomeAchievementItem(achievement, *title,
                                           m_achievements->iconPath(*achievement), locked,
                                           firstLocked,
                                           [this, achievement] { onAchievementClicked(achievement); }));
  }
  const AchievementList all = m_achievements->achievements();
  // back() must not be called on an empty list, so without achievements the path stays empty.
  const QString lastPicture = all.empty() ? QString() : m_achievements->iconPath(*all.back());
  row->addWidget(new SeeAllAchievementsWidget(lastPicture, [this] {
    launch(ScreenNames::kAchievementsList, true);
  }));
  row->addStretch(1);
  // From the tiles themselves: tiles added to a row on screen stay hidden until the event loop
  // shows them, and the row's layout leaves hidden widgets out of its height.
  int height = 0;
  for (int i = 0; i < row->count(); ++i) {
    // The stretch has no widget and is skipped. Tiles with hints of 120 and 132 give a height of
    // 132.
    if (QWidget* tile = row->itemAt(i)->widget()) height = std::max(height, tile->sizeHint().height());
  }
  m_achievementsScroll->setFixedHeight(height);
}

#include "moc_home_screen.cpp"
