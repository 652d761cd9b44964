#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include "common/fonts/fonts.h"
#include "common/navigation/navigator.h"
#include "common/navigation/route.h"
#include "quitter/data/current_quitter.h"
#include "quitter/data/quitter.h"
#include "quitter/gallery/sample_app.h"
#include "quitter/usecase/home/home_screen.h"
#include "quitter/velmora_app.h"

namespace {

// One tick of the home screen in the started app with quit data ten days old: the figures, the
// cards and the repaint of what changed. Each tick is a second later in the quit: the quit date
// moves back a second, as the clock would move on between two real ticks.
void homeTick(benchmark::State& state, HomeScreen* screen) {
  const Quitter start = *currentQuitter();
  qint64 tick = 0;
  for (auto _ : state) {
    ++tick;
    setCurrentQuitter(Quitter(start.quitDate().addSecs(-tick), start.cigarettesPerPack(),
                              start.cigarettesPerDay(), start.packPrice(), start.currency()));
    screen->updateScreen();
    // Paints the regions the tick marked dirty.
    QCoreApplication::processEvents();
  }
  setCurrentQuitter(start);
}

HomeScreen* homeScreenOf(VelmoraApp* app) {
  for (const Route* route : app->navigator()->routes()) {
    if (auto* found = qobject_cast<HomeScreen*>(route->page())) return found;
  }
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  Fonts::registerAppFonts();
  benchmark::Initialize(&argc, argv);
  // One app for every repetition.
  QTemporaryDir home;
  SampleApp sample(SampleApp::Data::quitDataTenDaysOld, home.path());
  HomeScreen* screen = sample.app() ? homeScreenOf(sample.app()) : nullptr;
  if (!screen) {
    std::fprintf(stderr, "The app did not open its home screen\n");
    return 1;
  }
  // On the screen of the offscreen platform, so that a tick's repaint really paints.
  sample.app()->hide();
  sample.app()->setAttribute(Qt::WA_DontShowOnScreen, false);
  sample.app()->show();
  // The start-up chores (the notification schedule with its pictures, the deferred jobs) finish
  // first: they are no part of a tick.
  QEventLoop startUp;
  QTimer::singleShot(std::chrono::seconds(10), &startUp, &QEventLoop::quit);
  startUp.exec();
  // The timers would tick on their own: the benchmark ticks instead.
  screen->stopTimers();
  benchmark::RegisterBenchmark("BM_HomeTick", homeTick, screen)
      ->Unit(benchmark::kMicrosecond)
      ->Repetitions(5)
      ->ReportAggregatesOnly(true);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
