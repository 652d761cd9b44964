#pragma once

#include <QString>

class QWidget;

// The app-bar bottom of the lists a public profile opens (health, achievements): that member's
// small picture and nick. Registered by the profile feature.
class ExternalSectionsAppbarBottomFactory {
 public:
  virtual ~ExternalSectionsAppbarBottomFactory() = default;
  // Null when the profile cache holds no record of the nick.
  virtual QWidget* createExternalSectionsAppbarBottom(const QString& nick) = 0;

  // The registered factory's bottom for the nick; the nick alone when there is no factory or
  // no record.
  static QWidget* bottomFor(const QString& nick);
};
