#pragma once

#include <QString>

// Where the app keeps its state. Two instances with different homes never share anything.
namespace AppPaths {
// $VELMORA_HOME, else the platform's app-data folder. Created on first use, private (0700).
QString home();
// The folder shared with the companions (widgets, watch): $VELMORA_APP_GROUP, else home()/app_group.
// Created on first use, private (0700).
QString appGroup();
}  // namespace AppPaths
