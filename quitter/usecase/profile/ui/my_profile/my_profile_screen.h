#pragma once

#include <QCoro/QCoroTask>
#include <optional>

#include "common/widget/localized_widget.h"
#include "quitter/usecase/profile/api/coming_from.h"
#include "quitter/usecase/stats/api/quit_stats.h"

class ForegroundTicker;
class StatsValue;

// The user's own corner: the picture (which opens the picture sheet), the time smoke-free, the
// counts of health improvements and achievements, the public profile (or a call to sign in, or
// to choose a nick), the account menu, and the share of the figures in the community. The figures
// are recomputed every second and drawn while the screen is on top.
class MyProfileScreen : public LocalizedWidget {
  Q_OBJECT
 public:
  explicit MyProfileScreen(ComingFrom comingFrom, QWidget* parent = nullptr);

  const std::optional<QuitStats>& stats() const { return m_stats; }
  int healthCount() const { return m_healthCount; }
  int achievementCount() const { return m_achievementCount; }
  bool isBusy() const { return m_busy; }

  // The share bar's action.
  QCoro::Task<> share();
  void onAvatarPressed();

 protected:
  void retranslate(const AppLocalizations& texts) override;

 private:
  void calculateStats();
  void updatePublicProfile();
  QCoro::Task<> onLoginPressed();
  void tick();
  bool isOnTop() const;
  void setBusy(bool busy);
  void rebuild();
  QWidget* buildHead(const AppLocalizations& texts);
  QWidget* buildPublicArea(const AppLocalizations& texts);
  QWidget* buildShareBar(const AppLocalizations& texts);
  void openOwnList(const QString& screen);
  void openEditScreen();

  ComingFrom m_comingFrom;
  std::optional<QuitStats> m_stats;
  int m_healthCount = 0;
  int m_achievementCount = 0;
  bool m_busy = false;
  ForegroundTicker* m_ticker;
  QList<StatsValue*> m_timeColumns;
  QWidget* m_page = nullptr;
};
