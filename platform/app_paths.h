#pragma once

#include <QString>

// Where the app keeps its state. Two instances with different homes never share anything.
namespace AppPaths {
// $VELMORA_HOME, else the platform's app-data folder. Created on first use, private (0700).
QString home();
// The folder shared with the companions (widgets, watch): $VELMORA_APP_GROUP, else home()/app_group.
// Created on first use, private (0700).
QString appGroup();
// `path` made if needed, with its parents, and brought to 0700 when it is the user's own; a
// shared folder (someone else's, or sticky like /tmp) is left as it is. Answers its absolute path.
QString privateFolder(const QString& path);
}  // namespace AppPaths
