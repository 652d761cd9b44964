#pragma once

#include <QString>
#include <chrono>

#include "quitter/data/quitter.h"
#include "quitter/usecase/stats/api/quit_stats.h"

class AppLocalizations;

// The user's own figures as the statistics share text writes them, in five lines: since when,
// days, cigarettes avoided, money saved and time won back. The home's share and the my-profile
// screen's share in the community write it.
class ShareStatsTextGenerator {
 public:
  ShareStatsTextGenerator(const AppLocalizations& texts, Quitter quitter, QuitStats stats);

  QString generate() const;
  // More than ten days: "12 days"; under a day: "5:07"; else "3d 4h", "3d 20m" or "3d".
  QString formatTimeWonBack(std::chrono::milliseconds timeWonBack) const;

 private:
  const AppLocalizations& m_texts;
  Quitter m_quitter;
  QuitStats m_stats;
};
