#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QLayout>
#include <QMessageBox>
#include <QProcessEnvironment>
#include <QThreadPool>
#include <QTimer>
#include <cstdio>
#include <sys/stat.h>

#include "common/fonts/font_fallback_log_filter.h"
#include "common/fonts/fonts.h"
#include "platform/app_paths.h"
#include "platform/push_frame_reader.h"
#include "quitter/background_push_worker.h"
#include "quitter/display_check.h"
#include "platform/detached_task.h"
#include "platform/home_check.h"
#include "platform/linux_local_notification_centre.h"
#include "platform/preference_store.h"
#include "platform/quit_signal_notifier.h"
#include "platform/scheduler.h"
#include "platform/second_start_channel.h"
#include "platform/single_instance_lock.h"
#include "quitter/setup_dependencies.h"
#include "quitter/submain.h"
#include "quitter/app_log.h"
#include "quitter/velmora_app.h"

namespace {

using namespace std::chrono_literals;

// How long a second start waits for the running app to answer.
constexpr auto kRunningAppAnswer = 3s;

// On the terminal, and in a dialog where there is a screen to show one.
void tellUser(const QString& message) {
  std::fprintf(stderr, "%s\n", qPrintable(message));
  if (QGuiApplication::platformName() == QLatin1String("offscreen")) return;
  QMessageBox::warning(nullptr, QStringLiteral("Velmora"), message);
}

QCoro::Task<> run(QString screenshot, QString route, std::unique_ptr<VelmoraApp>& app) {
  app = co_await submain(std::make_shared<Scheduler>(), route);
  if (screenshot.isEmpty()) {
    app->show();
    qCDebug(lcApp) << "The window is shown";
    co_return;
  }
  // Shown without a window on a screen, so that pages live as on screen: a launch route that
  // closes itself once shown is gone when the loop turns, and the picture shows what stays open.
  // From the loop also because start-up may have finished before the event loop started.
  // Its size stays the phone's: no limits from the layout, which the offscreen platform could not
  // pass on.
  app->setAttribute(Qt::WA_DontShowOnScreen);
  app->layout()->setSizeConstraint(QLayout::SetNoConstraint);
  app->show();
  VelmoraApp* window = app.get();
  QTimer::singleShot(0, qApp, [window, screenshot] {
    QCoreApplication::exit(window->saveScreenshot(screenshot) ? 0 : 1);
  });
}

}  // namespace

int main(int argc, char** argv) {
  // Everything the app writes in its home is the user's alone.
  ::umask(077);
  // A screenshot needs no display: render offscreen unless the caller chose a platform.
  for (int i = 1; i < argc; ++i) {
    if (qstrcmp(argv[i], "--screenshot") == 0 && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
      qputenv("QT_QPA_PLATFORM", "offscreen");
    }
  }
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  // Without a display Qt would abort: say so plainly instead.
  if (const QString problem =
          DisplayCheck::problem(QProcessEnvironment::systemEnvironment(), arguments);
      !problem.isEmpty()) {
    std::fprintf(stderr, "%s\n", qPrintable(problem));
    return 1;
  }
  // The in-app web view (Qt WebEngine) shares its GL contexts; this must precede the application.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication application(argc, argv);
  const FontFallbackLogFilter fontFallbackLogFilter;
  QApplication::setApplicationName("Velmora");
  QApplication::setWindowIcon(VelmoraApp::icon());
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
  QCommandLineOption pushMessage(BackgroundPushWorker::kOption,
                                 "Handle the push message on standard input as the app's "
                                 "background worker, then exit.");
  parser.addOption(route);
  parser.addOption(notificationPayload);
  parser.addOption(pushMessage);
  parser.process(application);

  // The worker of a running app: it shares the app's home and takes no lock of its own.
  if (parser.isSet(pushMessage)) {
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly)) return 1;
    const QByteArray message = input.read(PushFrameReader::kMaxFrameSize + 1);
    int code = 1;
    auto handle = [&]() -> QCoro::Task<> {
      code = co_await BackgroundPushWorker::backgroundFirebaseMessageHandler(message);
      // Queued: the handling may be over before the event loop has started.
      QMetaObject::invokeMethod(qApp, [code] { QCoreApplication::exit(code); }, Qt::QueuedConnection);
    };
    runDetached(handle(), "Handling a push message failed");
    QApplication::exec();
    forgetProductionGetIt();
    QThreadPool::globalInstance()->waitForDone();
    return code;
  }

  // Two apps on one home would write one store at once.
  SingleInstanceLock instance(AppPaths::home());
  if (!instance.tryLock()) {
    if (instance.error() == QLockFile::LockFailedError) {
      // The app that runs on this home comes to the front instead.
      if (SecondStartChannel::askToComeForward(AppPaths::home(), kRunningAppAnswer)) return 0;
      tellUser(QStringLiteral("Velmora is already running with the home %1 (process %2), but its "
                              "window could not be brought to the front. Use that window, or "
                              "start with another VELMORA_HOME.")
                   .arg(AppPaths::home())
                   .arg(instance.holderPid()));
      return 1;
    }
    // On a full disk the stored quit data are still there to show; the window says that
    // changes cannot be saved.
    if (!HomeCheck::diskFull(AppPaths::home())) {
      const QString why = HomeCheck::unusable(AppPaths::home());
      tellUser(QStringLiteral("Velmora cannot use its home: %1.")
                   .arg(why.isEmpty() ? "its lock " + instance.path() + " cannot be written"
                                      : why));
      return 1;
    }
    std::fprintf(stderr,
                 "The disk of the home %s is full: Velmora starts on what it has saved, and "
                 "changes cannot be saved until there is room.\n",
                 qPrintable(AppPaths::home()));
  }
  if (const QString why = HomeCheck::unusableStore(PreferenceStore::defaultPath());
      !why.isEmpty()) {
    tellUser(QStringLiteral("Velmora cannot start: %1. Move it out of the way, then start again.")
                 .arg(why));
    return 1;
  }

  std::unique_ptr<VelmoraApp> app;
  // A second start on this home asks for the window; it shows in front once start-up is done.
  SecondStartChannel secondStarts(AppPaths::home());
  QObject::connect(&secondStarts, &SecondStartChannel::comeForwardRequested, [&app] {
    qCDebug(lcApp) << "A second start asked for the window";
    if (app) app->bringToFront();
  });
  secondStarts.listen();
  // A stop asked by the session or the terminal ends the app as its window's close does (Ctrl+Q):
  // the loop ends, the window and the services go, the stores finish their writes and close.
  QuitSignalNotifier quitSignals;
  QObject::connect(&quitSignals, &QuitSignalNotifier::quitRequested, [&app](int signalNumber) {
    qCDebug(lcApp) << "Signal" << signalNumber << "asked the app to quit";
    if (app) app->close();
    // Before the window is there, nothing else would end the loop.
    QCoreApplication::quit();
  });
  runDetached(run(parser.value(screenshot), parser.value(route), app), "Start-up failed");
  const int code = QApplication::exec();
  // The services hold Qt objects: they go while the application still exists.
  app.reset();
  forgetProductionGetIt();
  // Pictures drawn on the pool use the fonts: they end before the application goes.
  QThreadPool::globalInstance()->waitForDone();
  return code;
}
