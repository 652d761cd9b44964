#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>

#include "bench/program_run/program_run.h"
#include "common/fonts/fonts.h"
#include "quitter/gallery/sample_app.h"
#include "quitter/velmora_app.h"

// A stored home opened offscreen as the app opens it, then the UI thread as a person lives it
// for the first seconds after the home's first frame (the notification pass runs in them).
// Printed: the longest stall of the event loop, the longest gap between two of its turns; and,
// since a busy machine also holds a thread that has nothing to do, the most CPU time the UI
// thread itself spent within one gap.
namespace {

qint64 uiThreadCpuNs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  QApplication::setApplicationName("Velmora");
  Fonts::registerAppFonts();
  constexpr int kWatchedMs = 10000;

  QTemporaryDir folder;
  SampleApp sample(SampleApp::Data::quitDataTenDaysOld, folder.filePath("home"));
  if (!sample.app() || !sample.app()->findChild<QWidget*>("home_screen")) {
    std::fprintf(stderr, "The stored home did not open\n");
    return 1;
  }
  // The first frame: the window drawn once.
  sample.app()->grab();

  // A turn every millisecond when the loop is free: a longer gap is time the UI thread was held.
  qint64 longestGapNs = 0;
  qint64 longestBusyNs = 0;
  QElapsedTimer sinceTurn;
  qint64 cpuAtTurn = 0;
  QTimer turn;
  turn.setTimerType(Qt::PreciseTimer);
  turn.setInterval(1);
  QObject::connect(&turn, &QTimer::timeout, [&] {
    const qint64 cpu = uiThreadCpuNs();
    longestGapNs = std::max(longestGapNs, sinceTurn.nsecsElapsed());
    longestBusyNs = std::max(longestBusyNs, cpu - cpuAtTurn);
    sinceTurn.restart();
    cpuAtTurn = cpu;
  });
  QTimer::singleShot(kWatchedMs, &application, &QCoreApplication::quit);
  cpuAtTurn = uiThreadCpuNs();
  sinceTurn.start();
  turn.start();
  QApplication::exec();
  turn.stop();

  std::printf("the first %d s after a stored home's first frame (load average %.1f)\n",
              kWatchedMs / 1000, loadAverage());
  std::printf("longest_ui_stall_ms=%lld\n", static_cast<long long>(longestGapNs / 1000000));
  std::printf("goal <= 50 ms: %s\n", longestGapNs <= 50'000'000 ? "met" : "missed");
  std::printf("longest_ui_busy_ms=%lld (the UI thread's own CPU time within one gap)\n",
              static_cast<long long>(longestBusyNs / 1000000));
  return 0;
}
