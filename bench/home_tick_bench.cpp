#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "common/fonts/fonts.h"
#include "common/navigation/navigator.h"
#include "common/navigation/route.h"
#include "quitter/gallery/sample_app.h"
#include "quitter/usecase/home/home_screen.h"
#include "quitter/velmora_app.h"

namespace {

// One tick of the home screen in the started app with quit data ten days old: the figures, the
// cards and the repaint of what changed.
void BM_HomeTick(benchmark::State& state) {
  QTemporaryDir home;
  SampleApp sample(SampleApp::Data::quitDataTenDaysOld, home.path());
  HomeScreen* screen = nullptr;
  if (sample.app()) {
    for (const Route* route : sample.app()->navigator()->routes()) {
      if (auto* found = qobject_cast<HomeScreen*>(route->page())) screen = found;
    }
  }
  if (!screen) {
    state.SkipWithError("no home screen");
    return;
  }
  // The timers would tick on their own: the benchmark ticks instead.
  screen->stopTimers();
  for (auto _ : state) {
    screen->updateScreen();
    // Paints the regions the tick marked dirty.
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_HomeTick)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  Fonts::registerAppFonts();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
