#pragma once

#include <QString>
#include <QVariantMap>
#include <optional>

#include "quitter/data/quitter.h"

// Another member's quit data, carried in the route arguments that open the health or
// achievements list from that member's public profile.
struct ExternalQuitData {
  QString nick;
  Quitter quitter;

  QVariantMap toArguments() const;
  // None when the arguments do not name a member with quit data (the user's own lists).
  static std::optional<ExternalQuitData> fromArguments(const QVariantMap& arguments);
};
