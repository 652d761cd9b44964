#pragma once

#include <QString>
#include <optional>

struct Locale;

// The languages of ISO 639-1, each named in itself: the app's language list and the moderators'
// reported messages name a language this way.
class ListOfLanguages {
 public:
  // The name of the locale's language in that language: the table's native name, with the
  // regional forms of Portuguese and Chinese and the short Japanese name; none for a language
  // outside the table. Deprecated codes read as their successors ("iw" as "he").
  static std::optional<QString> getDisplayLanguage(const Locale& locale);

  // The native name of a two-letter code of the table, none for any other.
  static std::optional<QString> nativeName(const QString& code);
};
