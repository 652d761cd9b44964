#pragma once

#include <QString>
#include <qnamespace.h>
#include <optional>

class AppLocalizations;
class QWidget;

// How the moderators' screens name reasons, languages and moments.
namespace ModerationTexts {
// None for an absent or empty reason or "NONE" (any case); the catalogue's label of a known
// reason; any other text as received.
std::optional<QString> reasonLabel(const AppLocalizations& texts,
                                   const std::optional<QString>& reason);
// The languages written right to left.
bool isRightToLeft(const QString& languageCode);
// The direction of a text in the first of the languages given, else English's.
Qt::LayoutDirection directionOf(const std::optional<QString>& detected,
                                const std::optional<QString>& room = std::nullopt);
// The language's own name, or the code itself when it has none.
QString languageName(const QString& code);
// The app's language named in itself; none without a name.
std::optional<QString> appLanguageName();
// The platform's short date, " · " and the time of day, in local time.
QString shortDateAndTime(qint64 epochMillis);
}  // namespace ModerationTexts
