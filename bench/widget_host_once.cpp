#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/program_run/program_run.h"

// `velmora-widget-host --once` (every kind of the phone's extension in every family, on a new
// home) against the same host started without loading a plug-in (widget_host_bare),
// in pairs taking turns, so that the machine's load weighs on both alike. The difference is the
// extension's cost; a phone grants an extension about 30 MB.
int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription("velmora-widget-host --once with and without its plug-in.");
  parser.addHelpOption();
  const QString here = QCoreApplication::applicationDirPath();
  QCommandLineOption pairsOption("pairs", "Pairs of runs (15).", "N", "15");
  QCommandLineOption pluginOption(
      "plugin", "The extension to load.", "PATH",
      QDir(here).filePath("../widget_extension/plugins/VelmoraWidgetExtension.so"));
  parser.addOption(pairsOption);
  parser.addOption(pluginOption);
  parser.process(application);
  const int pairs = std::max(1, parser.value(pairsOption).toInt());
  const std::string host =
      QDir(here).filePath("../widget_extension/host/velmora-widget-host").toStdString();
  const std::string bare = QDir(here).filePath("widget_host_bare").toStdString();
  const std::string plugin = QDir::cleanPath(parser.value(pluginOption)).toStdString();

  QTemporaryDir home;
  ProgramEnvironment environment({"QT_QPA_PLATFORM=offscreen", "LANG=en_US.UTF-8",
                                  "VELMORA_HOME=" + home.path().toStdString()});
  const std::vector<std::string> withPlugin{host, "--once", "--extension", plugin};
  const std::vector<std::string> without{bare, "--once"};
  const double loadBefore = loadAverage();
  const auto runs = runPairs(pairs, withPlugin, without, environment);
  if (runs.empty()) {
    std::fprintf(stderr, "A run failed: %s or %s\n", host.c_str(), bare.c_str());
    return 1;
  }
  std::vector<double> hostSeconds, bareSeconds, hostPeaks, barePeaks, extraSeconds, extraPeaks;
  for (const auto& [hostRun, bareRun] : runs) {
    hostSeconds.push_back(hostRun.seconds);
    bareSeconds.push_back(bareRun.seconds);
    hostPeaks.push_back(hostRun.peakMegabytes);
    barePeaks.push_back(bareRun.peakMegabytes);
    extraSeconds.push_back(hostRun.seconds - bareRun.seconds);
    extraPeaks.push_back(hostRun.peakMegabytes - bareRun.peakMegabytes);
  }
  std::printf(
      "velmora-widget-host --once, medians of %d pairs (load average %.1f before, %.1f after)\n",
      pairs, loadBefore, loadAverage());
  std::printf("%-22s %9s %9s\n", "", "wall", "peak");
  std::printf("%-22s %7.3f s %6.1f MB\n", "with the extension", median(hostSeconds),
              median(hostPeaks));
  std::printf("%-22s %7.3f s %6.1f MB\n", "without a plug-in", median(bareSeconds),
              median(barePeaks));
  const double extensionPeak = median(extraPeaks);
  std::printf("%-22s %7.3f s %6.1f MB   goal < 30 MB: %s\n", "the extension's cost",
              median(extraSeconds), extensionPeak, extensionPeak < 30 ? "met" : "missed");
  return 0;
}
