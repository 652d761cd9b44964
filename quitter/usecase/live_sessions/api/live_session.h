#pragma once

#include <QDateTime>
#include <QString>

// One live session as the home screen shows it.
struct LiveSession {
  QString id;
  QString title;
  QDateTime start;
  QString expertPicture;

  bool operator==(const LiveSession&) const = default;
};
