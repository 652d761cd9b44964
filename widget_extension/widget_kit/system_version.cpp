/*
 * Converts a version from text to numbers and back.
 */
#include "widget_extension/widget_kit/system_version.h"

#include <QRegularExpression>

std::optional<SystemVersion> SystemVersion::parse(const QString& text) {
  // At most three digits a part keeps toInt within range.
  static const QRegularExpression pattern(QStringLiteral("^(\\d{1,3})(?:\\.(\\d{1,3}))?$"));
  const QRegularExpressionMatch match = pattern.match(text);
  if (!match.hasMatch()) return std::nullopt;
  // A missing minor is captured as empty text and becomes 0, so "17" prints as "17.0".
  return SystemVersion{match.captured(1).toInt(), match.captured(2).toInt()};
}

QString SystemVersion::toString() const { return QStringLiteral("%1.%2").arg(major).arg(minor); }
