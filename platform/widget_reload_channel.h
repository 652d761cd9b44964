#pragma once

#include <QString>

// How the widget host of an app group hears that the widgets' data changed: a user-only socket
// in the app-group folder, which the host listens on while it runs. A request is a connection.
namespace WidgetReloadChannel {
QString socketPath(const QString& groupFolder);
// Asks the group's widget host to reload every timeline, without waiting: with no host running
// (or none reachable) nothing happens.
void requestReload(const QString& groupFolder);
}  // namespace WidgetReloadChannel
