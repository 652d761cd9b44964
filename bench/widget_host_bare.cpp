#include <QApplication>
#include <QDir>

#include "platform/app_paths.h"
#include "widget_extension/host/host_options.h"

// velmora-widget-host's start without its extension: the application, the options and the
// output folder, then the end. widget_host_once measures the host against it, so that the
// difference is what loading the plug-in and rendering its widgets costs.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  QString error;
  const auto options = HostOptions::parse(QApplication::arguments(), QString(), &error);
  if (!options) return 1;
  return QDir().mkpath(AppPaths::home() + "/widgets") ? 0 : 1;
}
