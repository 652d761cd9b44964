#pragma once

#include <QCoro/QCoroTask>
#include <chrono>
#include <memory>
#include <optional>

#include "common/widget/localized_widget.h"
#include "quitter/data/quitter.h"
#include "quitter/share/social_network.h"
#include "quitter/usecase/achievements/achievement_sharer.h"
#include "quitter/usecase/achievements/api/achievement_from.h"

class Achievement;
class DetailFooterWidget;
class ForegroundTicker;
class GrayscaleColorFiltered;
class QAbstractButton;
class QLabel;

// One achievement: its drawing (grey while locked), title and description, and its countdown
// or the instant it unlocked. A custom goal can be deleted here; the screen then closes done.
// With another user's nick (opened from a public profile) nothing is shared.
class AchievementsDetailScreen : public LocalizedWidget {
  Q_OBJECT
 public:
  AchievementsDetailScreen(std::optional<QString> profileNick, Quitter quitter,
                           std::shared_ptr<const Achievement> achievement, AchievementFrom from,
                           QWidget* parent = nullptr);

  bool isUnlocked() const { return m_remaining.count() < 0; }

 protected:
  void retranslate(const AppLocalizations& texts) override;

 private:
  void refresh();
  QCoro::Task<> onDeleteCustomAchievement();
  void share(AchievementSharer::Action action, SocialNetwork network = SocialNetwork::generic);

  std::optional<QString> m_profileNick;
  Quitter m_quitter;
  std::shared_ptr<const Achievement> m_achievement;
  AchievementFrom m_from;
  std::chrono::microseconds m_remaining{1};
  QDateTime m_unlockTime;
  GrayscaleColorFiltered* m_drawing = nullptr;
  QWidget* m_unlocked = nullptr;
  QLabel* m_unlockedAt = nullptr;
  DetailFooterWidget* m_footer = nullptr;
  QAbstractButton* m_share = nullptr;
  ForegroundTicker* m_ticker = nullptr;
};
