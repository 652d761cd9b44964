#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include "common/fonts/fonts.h"
#include "platform/detached_task.h"
#include "platform/linux_local_notification_centre.h"
#include "platform/scheduler.h"
#include "quitter/setup_dependencies.h"
#include "quitter/submain.h"
#include "quitter/velmora_app.h"

namespace {

QCoro::Task<> run(QString screenshot, QString route, std::unique_ptr<VelmoraApp>& app) {
  app = co_await submain(std::make_shared<Scheduler>(), route);
  if (screenshot.isEmpty()) {
    app->show();
    co_return;
  }
  const bool saved = app->saveScreenshot(screenshot);
  // Start-up may have finished before the event loop started: leave from the loop.
  QTimer::singleShot(0, qApp, [saved] { QCoreApplication::exit(saved ? 0 : 1); });
}

}  // namespace

int main(int argc, char** argv) {
  // A screenshot needs no display: render offscreen unless the caller chose a platform.
  for (int i = 1; i < argc; ++i) {
    if (qstrcmp(argv[i], "--screenshot") == 0 && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
      qputenv("QT_QPA_PLATFORM", "offscreen");
    }
  }
  // The in-app web view (Qt WebEngine) shares its GL contexts; this must precede the application.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication application(argc, argv);
  QApplication::setApplicationName("Velmora");
  Fonts::registerAppFonts();

  QCommandLineParser parser;
  parser.setApplicationDescription("Velmora: a companion for people who quit smoking.");
  parser.addHelpOption();
  QCommandLineOption screenshot("screenshot", "Render the first screen to FILE (PNG) and exit.",
                                "FILE");
  QCommandLineOption route("route", "Start on ROUTE (as a tapped notification would).", "ROUTE");
  parser.addOption(screenshot);
  QCommandLineOption notificationPayload(
      LinuxLocalNotificationCentre::kPayloadOption,
      "Start as a tap on a notification carrying PAYLOAD (its JSON text) would.", "PAYLOAD");
  parser.addOption(route);
  parser.addOption(notificationPayload);
  parser.process(application);

  std::unique_ptr<VelmoraApp> app;
  runDetached(run(parser.value(screenshot), parser.value(route), app), "Start-up failed");
  const int code = QApplication::exec();
  // The services hold Qt objects: they go while the application still exists.
  app.reset();
  forgetProductionGetIt();
  return code;
}
