/*
 * Loads a widget extension plug-in, checks the command line against what it offers, and runs a
 * WidgetHost that renders its widgets into files. The checks go from the options to the plug-in,
 * its platform, the system version, the bundle for that version and last the placements, each step
 * needing the ones before. With --once the placements' results are counted to end the event loop;
 * otherwise the host keeps running and reloads its timelines whenever the listener asks.
 */
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>
#include <QTextStream>
#include <cstdio>

#include "platform/app_paths.h"
#include "platform/scheduler.h"
#include "platform/time_provider.h"
#include "widget_extension/host/host_options.h"
#include "widget_extension/host/widget_host.h"
#include "widget_extension/host/widget_reload_listener.h"

namespace {

// Returns 1 so that main can pass it on as the exit code; the handlers of failed renders use it
// for the printing alone.
int refuse(const QString& message) {
  QTextStream(stderr) << "velmora-widget-host: " << message << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  // A host draws into files, never onto a screen.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setApplicationName("velmora-widget-host");
  QApplication::setLayoutDirection(QLocale().textDirection());
  // Each render shows a window offscreen and closes it: that is no reason to end.
  QApplication::setQuitOnLastWindowClosed(false);

  QString error;
  const QString defaultPlugin =
      QDir(QApplication::applicationDirPath()).filePath("../plugins/VelmoraWidgetExtension.so");
  const auto options = HostOptions::parse(QApplication::arguments(), defaultPlugin, &error);
  if (!options) return refuse(error);

  QPluginLoader loader(QFileInfo(options->pluginPath).absoluteFilePath());
  // A failed load gives a null instance, which the cast passes on, so one check covers that and a
  // plug-in of another type.
  auto* extension = qobject_cast<WidgetExtensionPlugin*>(loader.instance());
  if (!extension) {
    return refuse(QStringLiteral("%1 is not a widget extension: %2")
                      .arg(options->pluginPath, loader.errorString()));
  }
  const WidgetPlatform platform = extension->platform();
  const SystemVersion version =
      options->systemVersion.value_or(HostOptions::newestSystem(platform));
  // Both ends are allowed: a phone extension takes 15.5 and 18, but not 10, which lies in the
  // watch's range.
  if (version < HostOptions::lowestSystem(platform) ||
      version > HostOptions::newestSystem(platform)) {
    return refuse(QStringLiteral("this extension runs on systems %1 to %2, not %3")
                      .arg(HostOptions::lowestSystem(platform).toString(),
                           HostOptions::newestSystem(platform).toString(), version.toString()));
  }

  WidgetHost::Setup setup;
  setup.bundle = extension->widgetBundle(version);
  setup.platform = platform;
  setup.placements = options->placements.isEmpty() ? WidgetHost::everyPlacement(setup.bundle)
                                                   : options->placements;
  if (const QStringList refused = WidgetHost::refusedPlacements(setup.bundle, setup.placements);
      !refused.isEmpty()) {
    return refuse(refused.join("; "));
  }
  setup.environment.displayScale = options->displayScale;
  setup.environment.systemVersion = version;
  setup.environment.accented = options->accented;
  setup.outputFolder = AppPaths::home() + "/widgets";
  setup.clock = std::make_shared<TimeProvider>();
  setup.scheduler = Scheduler::current();
  // Counted before the setup is moved into the host.
  const qsizetype placed = setup.placements.size();
  WidgetHost host(std::move(setup));

  int exitCode = 0;
  if (options->once) {
    qsizetype done = 0;
    const auto finishOne = [&] {
      if (++done == placed) QApplication::exit(exitCode);
    };
    QObject::connect(&host, &WidgetHost::rendered, &app, finishOne);
    QObject::connect(&host, &WidgetHost::renderFailed, &app,
                     [&](const WidgetPlacement&, const QString& reason) {
                       refuse(reason);
                       // Set before finishOne, which passes it to exit when this is the last
                       // placement.
                       exitCode = 1;
                       finishOne();
                     });
    // With nothing placed, no signal would come to end the event loop.
    if (placed == 0) return 0;
  } else {
    QObject::connect(&host, &WidgetHost::renderFailed, &app,
                     [](const WidgetPlacement&, const QString& reason) { refuse(reason); });
  }
  WidgetReloadListener listener;
  if (!options->once) {
    // Listening starts before the first timelines are requested, so a reload asked for meanwhile
    // is not missed.
    if (!listener.listen(AppPaths::appGroup(), &error)) return refuse(error);
    QObject::connect(&listener, &WidgetReloadListener::reloadRequested, &host,
                     &WidgetHost::reloadAllTimelines);
  }
  host.start();
  return app.exec();
}
