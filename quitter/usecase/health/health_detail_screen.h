#pragma once

#include <chrono>
#include <optional>

#include "common/widget/localized_widget.h"
#include "quitter/data/quitter.h"
#include "quitter/usecase/health/api/health_improvement.h"
#include "quitter/share/social_network.h"
#include "quitter/usecase/health/health_detail_from.h"
#include "quitter/usecase/health/health_improvement_sharer.h"

class CircularPercentIndicator;
class DetailFooterWidget;
class ForegroundTicker;
class QLabel;

// One health improvement: a ring with how far the way to it is covered, its text, and its
// countdown or the instant it was reached. With another user's nick (opened from a public
// profile) the text speaks of that user and nothing is shared.
class HealthDetailScreen : public LocalizedWidget {
  Q_OBJECT
 public:
  HealthDetailScreen(std::optional<QString> profileNick, Quitter quitter,
                     HealthImprovement improvement, HealthDetailFrom from,
                     QWidget* parent = nullptr);

  double shownProgress() const { return m_progress; }

 protected:
  void retranslate(const AppLocalizations& texts) override;

 private:
  void refresh();
  void share(HealthImprovementSharer::Action action,
             SocialNetwork network = SocialNetwork::generic);

  std::optional<QString> m_profileNick;
  Quitter m_quitter;
  HealthImprovement m_improvement;
  HealthDetailFrom m_from;
  double m_progress = 0;
  std::chrono::microseconds m_remaining{0};
  CircularPercentIndicator* m_ring = nullptr;
  QLabel* m_percentage = nullptr;
  DetailFooterWidget* m_footer = nullptr;
  QWidget* m_reached = nullptr;
  ForegroundTicker* m_ticker = nullptr;
};
