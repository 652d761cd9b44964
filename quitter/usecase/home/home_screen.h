#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QVariantMap>
#include <memory>
#include <optional>
#include <vector>

#include "common/widget/localized_widget.h"
#include "quitter/usecase/achievements/api/achievement.h"
#include "quitter/usecase/home/home_screen_item.h"
#include "quitter/usecase/live_sessions/api/live_session.h"

class AchievementRepository;
class HealthImprovementRepository;
class HomeCard;
class HomeClockView;
class PeriodicTimer;
class QScrollArea;
class QVBoxLayout;
class QuitStatsChangeNotifier;
class Scheduler;
class TimeProvider;

// The app's main tab: the running quit clock, the overall progress and the user's cards, kept
// current by a one-second timer (and a ten-second one for live sessions while they are switched
// on) that run only while the app is in the foreground and nothing is opened over the home. It
// launches the app's start-up chores and opens the screens of tapped notifications.
class HomeScreen : public LocalizedWidget {
  Q_OBJECT
 public:
  static constexpr std::chrono::seconds kSecondTick{1};
  static constexpr std::chrono::seconds kLiveSessionTick{10};

  explicit HomeScreen(QWidget* parent = nullptr);
  ~HomeScreen() override;

  // The per-second refresh.
  void updateScreen();
  void startTimers();
  void stopTimers();
  bool secondTimerActive() const;
  bool liveSessionTimerActive() const;

  // Opens a screen by its class and waits until it closes; then refreshes.
  QCoro::Task<> launchScreen(QString screenClass, bool updateAchievementsWhenComingBack = false,
                             QVariantMap arguments = {});
  void onAchievementClicked(const std::shared_ptr<const Achievement>& achievement);
  void updateAchievements();
  void updateAchievementsRemainingTimes();
  QCoro::Task<> onShareProgress();

  void didChangeAppLifecycleState(Qt::ApplicationState state);

  QuitStatsChangeNotifier* stats() const { return m_stats; }
  const std::vector<HomeScreenItem>& cardOrder() const { return m_cardOrder; }
  const std::optional<LiveSession>& homeRowSession() const { return m_homeRowSession; }
  bool liveSessionsEnabled() const { return m_liveSessionsEnabled; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void retranslate(const AppLocalizations& texts) override;

 private:
  void afterFirstFrame();
  void afterFirstPaint();
  QCoro::Task<> askForNotificationsThenConsent();
  QCoro::Task<> loadSessions();
  QCoro::Task<> refreshLiveSessions();
  QCoro::Task<> loadCardOrder();
  void launch(const QString& screenClass, bool updateAchievementsWhenComingBack = false,
              bool showAd = false);
  void applyBanner();
  void fetchLastMessage();
  void rebuild();
  void rebuildCards();
  void refreshCommunityCard();
  void refreshHealthCard();
  void refreshAchievementsRow();
  HomeCard* makeCard(HomeScreenItem item);

  std::shared_ptr<Scheduler> m_scheduler;
  std::shared_ptr<TimeProvider> m_time;
  std::shared_ptr<AchievementRepository> m_achievements;
  std::shared_ptr<HealthImprovementRepository> m_health;
  QuitStatsChangeNotifier* m_stats;
  std::unique_ptr<PeriodicTimer> m_secondTimer;
  std::unique_ptr<PeriodicTimer> m_liveSessionTimer;
  std::vector<quint64> m_pending;
  bool m_painted = false;
  bool m_liveSessionsEnabled = false;
  AchievementList m_sortedAchievements;
  std::vector<LiveSession> m_liveSessions;
  std::optional<LiveSession> m_homeRowSession;
  std::vector<HomeScreenItem> m_cardOrder;
  QStringList m_shownAchievementRow;
  const AppLocalizations* m_texts = nullptr;
  QVBoxLayout* m_layout = nullptr;
  QWidget* m_scaffold = nullptr;
  QWidget* m_banner = nullptr;
  QVBoxLayout* m_cardsColumn = nullptr;
  HomeClockView* m_clock = nullptr;
  HomeCard* m_communityCard = nullptr;
  HomeCard* m_healthCard = nullptr;
  QWidget* m_achievementsRow = nullptr;
  QScrollArea* m_achievementsScroll = nullptr;
};
