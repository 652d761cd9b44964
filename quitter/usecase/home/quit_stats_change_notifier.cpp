#include "quitter/usecase/home/quit_stats_change_notifier.h"

#include <utility>

#include "platform/service_registry.h"
#include "platform/time_provider.h"
#include "quitter/data/current_quitter.h"
#include "quitter/usecase/stats/api/quit_stats_calculator.h"

QuitStatsChangeNotifier::QuitStatsChangeNotifier(Quitter quitter, QObject* parent)
    : QObject(parent),
      m_quitter(quitter),
      m_quitStats(
          QuitStatsCalculator(std::move(quitter), getIt<TimeProvider>()->now()).calculate()) {}

void QuitStatsChangeNotifier::update() {
  if (const std::optional<Quitter>& current = currentQuitter()) m_quitter = *current;
  QuitStats next = QuitStatsCalculator(m_quitter, getIt<TimeProvider>()->now()).calculate();
  const bool moved = !(next == m_quitStats);
  m_quitStats = std::move(next);
  if (moved) emit changed();
}

#include "moc_quit_stats_change_notifier.cpp"
