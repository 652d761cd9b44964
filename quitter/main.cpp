#include <QApplication>
#include <QCommandLineParser>

#include "common/fonts/fonts.h"
#include "quitter/app_window.h"

int main(int argc, char** argv) {
  // A screenshot needs no display: render offscreen unless the caller chose a platform.
  for (int i = 1; i < argc; ++i) {
    if (qstrcmp(argv[i], "--screenshot") == 0 && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
      qputenv("QT_QPA_PLATFORM", "offscreen");
    }
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName("Velmora");
  Fonts::registerAppFonts();

  QCommandLineParser parser;
  parser.setApplicationDescription("Velmora: a companion for people who quit smoking.");
  parser.addHelpOption();
  QCommandLineOption screenshot("screenshot", "Render the first screen to FILE (PNG) and exit.",
                                "FILE");
  parser.addOption(screenshot);
  parser.process(app);

  AppWindow window;
  if (parser.isSet(screenshot)) {
    return window.saveScreenshot(parser.value(screenshot)) ? 0 : 1;
  }
  window.show();
  return QApplication::exec();
}
