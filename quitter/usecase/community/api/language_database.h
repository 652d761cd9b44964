#pragma once

#include <QList>
#include <QString>

#include "quitter/usecase/community/api/language.h"

// The fixed table of the 64 chat rooms, in the order the room list shows them.
class LanguageDatabase {
 public:
  static const QList<Language>& languages();
  // The first room of the code; "en" for none or an unknown code.
  static const Language& findLanguage(const QString& code);
  // The rooms that only privileged accounts see ("te", "t2").
  static bool isTestRoom(const Language& language);
  // The room a locale leads to when the user chose none: the app's language (its whole subtag)
  // and the device's country pick a room; a language without a room of its own, or a test
  // room's code, gives "en".
  static const Language& defaultLanguageFor(const QString& languageCode, const QString& country);
};
