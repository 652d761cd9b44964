#pragma once

#include <QCoro/QCoroTask>
#include <memory>

#include "quitter/data/quitter.h"
#include "quitter/share/social_network.h"

class Achievement;
class QWidget;

// Shares an achievement as its picture with the text for the network: checks the free space
// first and gives up quietly once the screen that asked is gone.
class AchievementSharer {
 public:
  enum class Action { share, preview, network };

  AchievementSharer(std::shared_ptr<const Achievement> achievement, Quitter quitter);

  // `network` counts for Action::network only.
  QCoro::Task<> share(QWidget* context, Action action,
                      SocialNetwork network = SocialNetwork::generic) const;

 private:
  std::shared_ptr<const Achievement> m_achievement;
  Quitter m_quitter;
};
