#pragma once

#include <QChar>
#include <QString>
#include <optional>

#include "common/infrastructure/sessions/model/active_session.h"

class AppLocalizations;

// The texts and icon of one row of the manage-devices screen.
class ActiveSessionFormatter {
 public:
  explicit ActiveSessionFormatter(ActiveSession session);

  // The last use, in the device's time, in the screen's language.
  QString formatDate(const AppLocalizations& localizations) const;
  // "City, Region, Country", shortened when parts are missing or the city is the region; none
  // when nothing is known.
  std::optional<QString> formatLocation() const;
  // A Material Icons code point for the session's platform.
  QChar getDeviceIcon() const;
  // Created less than 12 hours ago, by the registry's clock.
  bool isNewSession() const;

 private:
  ActiveSession m_session;
};
