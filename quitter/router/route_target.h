#pragma once

#include <QString>
#include <QVariantMap>

// The screen a route name leads to, with what the screen is opened with ("id", "nick",
// "extra", "tab", "source", "fromNotification", "slug"). "AutoPopScreen" is the page that
// closes itself at once.
struct RouteTarget {
  QString screen;
  QVariantMap arguments;
  bool operator==(const RouteTarget&) const = default;
};
