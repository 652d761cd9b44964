#include "quitter/usecase/home/home_overall_progress_factory.h"

#include "quitter/usecase/home/overall_progress.h"
#include "quitter/usecase/home/quit_stats_change_notifier.h"

QWidget* HomeOverallProgressFactory::createOverallProgress(QWidget* parent, const Quitter& quitter) {
  auto* stats = new QuitStatsChangeNotifier(quitter);
  auto* widget = new OverallProgress(stats, parent);
  stats->setParent(widget);
  return widget;
}
