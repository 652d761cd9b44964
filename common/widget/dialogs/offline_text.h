#pragma once

#include <QString>

class AppLocalizations;

// The offline title names the device: a phone or a tablet.
class OfflineText {
 public:
  QString deviceIsOffline(const AppLocalizations& texts) const;
};
