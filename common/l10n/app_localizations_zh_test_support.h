#pragma once

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <functional>
#include <ostream>

#include "common/generated/app_localizations.h"
#include "common/generated/app_localizations_tables.h"

// The keys for which the regional table holds exactly the simplified table's text, sorted.
inline QStringList zhKeysAnsweredLike(const MessageTable& regional, const MessageTable& simplified) {
  QStringList keys;
  for (size_t i = 0; i < kMessageTextKeys.size(); ++i) {
    if (regional.texts[i] == simplified.texts[i]) keys << QString::fromUtf8(kMessageTextKeys[i]);
  }
  for (size_t i = 0; i < kMessagePluralKeys.size(); ++i) {
    const PluralForms& a = regional.plurals[i];
    const PluralForms& b = simplified.plurals[i];
    if (a.zero == b.zero && a.one == b.one && a.two == b.two && a.few == b.few &&
        a.many == b.many && a.other == b.other) {
      keys << QString::fromUtf8(kMessagePluralKeys[i]);
    }
  }
  keys.sort();
  return keys;
}

// The spans of a text marked with single asterisks, in order.
inline QStringList zhMarkedSpans(const QString& text) {
  static const QRegularExpression span(QStringLiteral("\\*([^*]+)\\*"));
  QStringList spans;
  for (const QRegularExpressionMatch& match : span.globalMatch(text)) spans << match.captured(1);
  return spans;
}

// One text of a Chinese catalogue and what it must read.
struct ZhTextCase {
  const char* what;
  std::function<QString(const AppLocalizations&)> text;
  const char16_t* expected;
};

inline void PrintTo(const ZhTextCase& c, std::ostream* os) { *os << c.what; }
