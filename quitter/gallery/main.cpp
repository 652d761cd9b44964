#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <cstdio>
#include <sys/stat.h>

#include "common/fonts/fonts.h"
#include "quitter/gallery/gallery_renderer.h"

// velmora-gallery [--languages L,...] [--screens S,...] DIR: every registered screen, light and
// dark, "en" and "ar" (or the languages given), to DIR.
int main(int argc, char** argv) {
  ::umask(077);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  QApplication::setApplicationName("Velmora");
  QCommandLineParser parser;
  QCommandLineOption languages("languages", "Render in these languages (comma-separated).", "L,...",
                               GalleryRenderer::kLanguages.join(','));
  QCommandLineOption screens("screens", "Render only these screens and dialogs (comma-separated).",
                             "S,...");
  parser.addOptions({languages, screens});
  parser.addPositionalArgument("DIR", "Where the pictures go.");
  parser.process(application);
  if (parser.positionalArguments().size() != 1) parser.showHelp(2);
  const QString dir = parser.positionalArguments().at(0);
  Fonts::registerAppFonts();
  GalleryRenderer renderer(dir);
  const QList<GalleryShot> shots = renderer.renderAll(
      GalleryRenderer::kThemes, parser.value(languages).split(',', Qt::SkipEmptyParts),
      parser.value(screens).split(',', Qt::SkipEmptyParts));
  QFile index(dir + "/index.html");
  if (!index.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      index.write(GalleryRenderer::indexHtml(shots).toUtf8()) < 0) {
    std::fprintf(stderr, "Cannot write %s\n", qPrintable(index.fileName()));
    return 1;
  }
  int warned = 0;
  for (const GalleryShot& shot : shots) {
    const QStringList said = shot.warnings + shot.layoutFaults;
    if (said.isEmpty()) continue;
    ++warned;
    std::fprintf(stderr, "%s: %s\n", qPrintable(shot.file), qPrintable(said.join("; ")));
  }
  std::printf("%lld pictures in %s (%d with warnings)\n", static_cast<long long>(shots.size()),
              qPrintable(dir), warned);
  std::printf("Open %s\n", qPrintable(index.fileName()));
  // Last, for whoever counts the screens still waiting for their feature.
  const QStringList standIns = GalleryRenderer::standIns(shots);
  std::printf("%s\n", qPrintable(standIns.join(' ')));
  std::printf("screens standing in: %lld\n", static_cast<long long>(standIns.size()));
  return shots.isEmpty() ? 1 : 0;
}
