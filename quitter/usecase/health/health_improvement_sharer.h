#pragma once

#include <QCoro/QCoroTask>

#include "quitter/data/quitter.h"
#include "quitter/share/social_network.h"
#include "quitter/usecase/health/api/health_improvement.h"

class QWidget;

// Shares a health improvement as its picture with the text for the network: checks the free
// space first and gives up quietly once the screen that asked is gone.
class HealthImprovementSharer {
 public:
  enum class Action { share, preview, network };

  HealthImprovementSharer(HealthImprovement improvement, Quitter quitter);

  // `network` counts for Action::network only.
  QCoro::Task<> share(QWidget* context, Action action,
                      SocialNetwork network = SocialNetwork::generic) const;

 private:
  HealthImprovement m_improvement;
  Quitter m_quitter;
};
