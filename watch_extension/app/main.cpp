#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QImage>
#include <QTextStream>
#include <cstdio>
#include <sys/stat.h>

#include "platform/crash_reporter.h"
#include "platform/service_registry.h"
#include "platform/time_provider.h"
#include "watch_extension/app/complication_gallery.h"
#include "watch_extension/app/watch_options.h"
#include "watch_extension/interface/complication_controller.h"
#include "watch_extension/interface/interface_controller.h"
#include "watch_extension/sync/extension_delegate.h"
#include "watch_extension/sync/watch_sync_service.h"

namespace {

// A watch's screen has two pixels to the point.
constexpr double kWatchScreenScale = 2;
// How long a screenshot waits for the phone's answers before it shows what is stored, and how
// long after the last answer it waits for another.
constexpr int kWatchScreenshotWaitMs = 3000;
constexpr int kWatchQuietMs = 300;

int refuseWatch(const QString& message) {
  QTextStream(stderr) << "velmora-watch: " << message << "\n";
  return 1;
}

// The table's rows as they show, for a reader of the screenshot.
QJsonDocument screenshotTexts(const InterfaceController& screen) {
  QJsonArray rows;
  for (const DataRowController::Model& row : screen.currentItems()) {
    QJsonObject texts{{"top", row.topText},
                      {"bottom", row.bottomText},
                      {"image", DataRowController::rawValue(row.imageName)}};
    if (row.currencySymbol) texts.insert("currencySymbol", *row.currencySymbol);
    rows.append(texts);
  }
  return QJsonDocument(QJsonObject{{"rows", rows}});
}

int writeScreenshot(InterfaceController& screen, const QString& path) {
  // The phone's fresh figures once its answers have stopped coming; what is stored when the
  // phone does not answer in time.
  QElapsedTimer sinceStart;
  sinceStart.start();
  QElapsedTimer sinceLastResult;
  QObject::connect(&screen, &InterfaceController::syncResultHandled, [&] { sinceLastResult.start(); });
  while (sinceStart.elapsed() < kWatchScreenshotWaitMs &&
         (!sinceLastResult.isValid() || sinceLastResult.elapsed() < kWatchQuietMs)) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
  }
  screen.show();
  QCoreApplication::processEvents();
  QImage image(screen.size() * kWatchScreenScale, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(kWatchScreenScale);
  image.fill(Qt::black);
  screen.render(&image);
  if (!image.save(path)) return refuseWatch(QStringLiteral("cannot write %1").arg(path));
  QSaveFile texts(QFileInfo(path).path() + "/" + QFileInfo(path).completeBaseName() + ".json");
  if (!texts.open(QIODevice::WriteOnly)) return refuseWatch("cannot write the screenshot's texts");
  texts.write(screenshotTexts(screen).toJson());
  if (!texts.commit()) return refuseWatch("cannot write the screenshot's texts");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Everything the watch writes in its home is the user's alone.
  ::umask(077);
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  QString error;
  const std::optional<WatchOptions> options = WatchOptions::parse(arguments, &error);
  if (!options) return refuseWatch(error);
  if (options->rendersOffscreen() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    return refuseWatch(
        "no display to show the watch on (DISPLAY and WAYLAND_DISPLAY are not set); render it "
        "instead: velmora-watch --screenshot out.png, or --complications DIR");
  }
  QApplication application(argc, argv);
  QApplication::setApplicationName("velmora-watch");
  QApplication::setLayoutDirection(QLocale().textDirection());

  int result = 0;
  {
    // Registered before the link's thread starts: a failure there only reads the registry.
    CrashReporter::instance();
    const auto clock = std::make_shared<TimeProvider>();
    const std::shared_ptr<WatchSyncService> service = WatchSyncService::shared();
    if (!options->complications.isEmpty()) {
      const ComplicationController complications(
          {[service] { return service->loadLocalQuitter(); }, clock, QLocale()});
      const QString problem = ComplicationGallery::write(
          complications, options->complications, kWatchScreenScale, QLocale().textDirection());
      if (!problem.isEmpty()) result = refuseWatch(problem);
    }
    if (options->complications.isEmpty() || !options->screenshot.isEmpty()) {
      ExtensionDelegate delegate(service, clock);
      InterfaceController screen({service, clock, QLocale(), kWatchScreenScale});
      delegate.applicationDidBecomeActive();
      screen.willActivate();
      if (!options->screenshot.isEmpty()) {
        if (result == 0) result = writeScreenshot(screen, options->screenshot);
      } else {
        // Each time the watch comes forward again.
        QObject::connect(&application, &QGuiApplication::applicationStateChanged,
                         [&](Qt::ApplicationState state) {
                           if (state != Qt::ApplicationActive) return;
                           delegate.applicationDidBecomeActive();
                           screen.willActivate();
                         });
        screen.show();
        result = QApplication::exec();
      }
    }
  }
  // The service and its link go while the application still stands.
  ServiceRegistry::instance().reset();
  return result;
}
