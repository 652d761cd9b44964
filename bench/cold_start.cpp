#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/program_run/program_run.h"
#include "quitter/gallery/sample_app.h"

namespace {

// Medians of `pairs` pairs, each the bare window then the app (or the other way round, taking
// turns), with the app's ratio to the bare window computed per pair.
struct ColdStartComparison {
  double bareSeconds = 0;
  double appSeconds = 0;
  double ratio = 0;
  double barePeakMegabytes = 0;
  double appPeakMegabytes = 0;
  double peakRatio = 0;
};

bool compare(int pairs, const std::string& bare, const std::string& app, const QString& home,
             const QString& folder, ColdStartComparison& result) {
  ProgramEnvironment environment(
      {"QT_QPA_PLATFORM=offscreen", "VELMORA_HOME=" + home.toStdString()});
  const std::string barePicture = (folder + "/bare.png").toStdString();
  const std::string appPicture = (folder + "/app.png").toStdString();
  const std::vector<std::string> bareCommand = {bare, barePicture};
  const std::vector<std::string> appCommand = {app, "--screenshot", appPicture};
  const auto runs = runPairs(pairs, bareCommand, appCommand, environment);
  if (runs.empty()) return false;
  std::vector<double> bareSeconds, appSeconds, ratios, barePeaks, appPeaks, peakRatios;
  for (const auto& [bareRun, appRun] : runs) {
    bareSeconds.push_back(bareRun.seconds);
    appSeconds.push_back(appRun.seconds);
    ratios.push_back(appRun.seconds / bareRun.seconds);
    barePeaks.push_back(bareRun.peakMegabytes);
    appPeaks.push_back(appRun.peakMegabytes);
    peakRatios.push_back(appRun.peakMegabytes / bareRun.peakMegabytes);
  }
  result = {median(bareSeconds), median(appSeconds), median(ratios), median(barePeaks),
            median(appPeaks), median(peakRatios)};
  return true;
}

void print(const char* what, const ColdStartComparison& c, double wallGoal, double peakGoal) {
  std::printf("%-17s %8.3f s %8.3f s %6.2fx %6.0f MB %6.0f MB %6.2fx   goals <= %.1fx, <= %.1fx: "
              "%s, %s\n",
              what, c.bareSeconds, c.appSeconds, c.ratio, c.barePeakMegabytes, c.appPeakMegabytes,
              c.peakRatio, wallGoal, peakGoal, c.ratio <= wallGoal ? "met" : "missed",
              c.peakRatio <= peakGoal ? "met" : "missed");
}

}  // namespace

// Cold starts of `velmora --screenshot` to the Welcome screen and to a stored home, each paired
// with the bare Qt window (cold_start_bare_window) in the same run, so that the machine's load
// weighs on both alike.
int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription("Cold start of velmora against a bare Qt window.");
  parser.addHelpOption();
  const QString here = QCoreApplication::applicationDirPath();
  QCommandLineOption pairsOption("pairs", "Pairs of starts per comparison (15).", "N", "15");
  QCommandLineOption appOption("velmora", "The app to start.", "PATH",
                               QDir(here).filePath("../quitter/velmora"));
  parser.addOption(pairsOption);
  parser.addOption(appOption);
  parser.process(application);
  const int pairs = std::max(1, parser.value(pairsOption).toInt());
  const std::string app = QDir::cleanPath(parser.value(appOption)).toStdString();
  const std::string bare = QDir(here).filePath("cold_start_bare_window").toStdString();

  QTemporaryDir folder;
  const QString welcomeHome = folder.filePath("welcome");
  const QString storedHome = folder.filePath("stored");
  QDir().mkpath(welcomeHome);
  QDir().mkpath(storedHome);
  SampleApp::storeData(SampleApp::Data::quitDataTenDaysOld, storedHome + "/preferences.sqlite");

  const double loadBefore = loadAverage();
  ColdStartComparison welcome, home;
  if (!compare(pairs, bare, app, welcomeHome, folder.path(), welcome) ||
      !compare(pairs, bare, app, storedHome, folder.path(), home)) {
    std::fprintf(stderr, "A start failed: %s or %s did not write its picture\n", bare.c_str(),
                 app.c_str());
    return 1;
  }
  std::printf("cold start, medians of %d pairs (load average %.1f before, %.1f after)\n", pairs,
              loadBefore, loadAverage());
  std::printf("%-17s %10s %10s %7s %9s %9s %7s\n", "", "bare", "velmora", "ratio", "bare peak",
              "app peak", "ratio");
  print("to Welcome", welcome, 1.5, 1.5);
  print("to a stored home", home, 1.8, 1.6);
  return 0;
}
