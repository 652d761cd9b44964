/*
 * Decides whether a typed e-mail address or nick is acceptable and, if not, picks the message for
 * the first rule it breaks. A nick runs through an ordered chain, length first and its two end
 * characters last, and the chain stops at the first failure, so later checks may rely on earlier
 * ones. Both entry points keep no state between calls apart from compiled patterns.
 */
#include "quitter/usecase/credentials/api/account_fields_validator.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>

#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <memory>

#include "common/generated/app_localizations.h"

namespace {

constexpr qsizetype kNickMinimumLength = 3;
constexpr qsizetype kNickMaximumLength = 32;

// Unicode-aware patterns (emoji presentation, script) are ICU's; the ASCII ones are Qt's.
bool containsUnicodePattern(const QString& text, const char16_t* pattern) {
  // ICU reports errors through this status instead of throwing; a failure at any step counts as
  // "not found".
  UErrorCode status = U_ZERO_ERROR;
  const icu::UnicodeString icuPattern(pattern);
  const std::unique_ptr<icu::RegexPattern> compiled(
      icu::RegexPattern::compile(icuPattern, 0, status));
  if (U_FAILURE(status)) return false;
  // The matcher refers to this string without copying it, so it has to be a named local that
  // outlives the matcher.
  const icu::UnicodeString icuText(reinterpret_cast<const char16_t*>(text.utf16()),
                                   static_cast<int32_t>(text.size()));
  const std::unique_ptr<icu::RegexMatcher> matcher(compiled->matcher(icuText, status));
  if (U_FAILURE(status)) return false;
  const bool found = matcher->find(status);
  return U_SUCCESS(status) && found;
}

bool isAsciiLetterOrDigit(QChar c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// The first user-perceived character that is not an ASCII letter, digit, dot or dash.
std::optional<QString> firstForbiddenNickCharacter(const QString& nick) {
  static const QRegularExpression allowed(QStringLiteral("^[a-zA-Z0-9.-]$"));
  QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, nick);
  qsizetype start = 0;
  // The allowed pattern takes a single code unit, so a grapheme made of several fails and is
  // returned whole: an "e" with a combining accent is named together with its accent.
  while (graphemes.toNextBoundary() != -1) {
    const qsizetype end = graphemes.position();
    const QString character = nick.mid(start, end - start);
    if (!allowed.match(character).hasMatch()) return character;
    start = end;
  }
  return std::nullopt;
}

bool isEmailAddress(const QString& text) {
  // A domain label is one character, up to 61 inner ones and a last one, so 63 at most, with no
  // dash at either end. At least one label and a dot must precede the final letters, so
  // "lynx@example" fails.
  static const QRegularExpression address(QStringLiteral(
      "^[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+(?:\\.[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+)*@"
      "(?:[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?\\.)+[A-Za-z]{2,}$"));
  return address.match(text).hasMatch();
}

}  // namespace

std::optional<QString> AccountFieldsValidator::validateEmail(const std::optional<QString>& value,
                                                             const AppLocalizations& messages) {
  if (!value || value->isEmpty()) return messages.type_email();
  // Blanks alone are not empty, so they get past the check above and fail here. Trimming serves
  // this check alone; the caller's value keeps its blanks.
  if (!isEmailAddress(value->trimmed())) return messages.error_email_wrong_formation();
  return std::nullopt;
}

std::optional<QString> AccountFieldsValidator::validateNick(const std::optional<QString>& value,
                                                            const AppLocalizations& messages) {
  const QString nick = value.value_or(QString());
  // An absent nick has become an empty string and ends here. Passing this check also guarantees
  // that front() and back() below have a character to read.
  if (nick.size() < kNickMinimumLength) return messages.error_nick_too_short();
  if (nick.size() > kNickMaximumLength) return messages.error_nick_too_long();
  // White space as the app's regular expressions see it: every Unicode space, not only ASCII.
  static const QRegularExpression whiteSpace(QStringLiteral("\\s"),
                                             QRegularExpression::UseUnicodePropertiesOption);
  if (whiteSpace.match(nick).hasMatch()) return messages.error_nick_cant_contain_spaces();
  // Emoji_Presentation leaves plain digits alone, which the wider Emoji property would not; the
  // other two code points catch a keycap built on a digit.
  if (containsUnicodePattern(nick, u"\\p{Emoji_Presentation}|\\uFE0F|\\u20E3")) {
    return messages.error_nick_cant_contain_emojis();
  }
  // Matches a letter of any script but Latin. An accented Latin letter gets through and is named
  // by the next check.
  if (containsUnicodePattern(nick, u"(?!\\p{Script=Latin})\\p{L}")) {
    return messages.error_nick_wrong_formation();
  }
  if (const std::optional<QString> character = firstForbiddenNickCharacter(nick)) {
    return messages.error_nick_cant_contain_character(*character);
  }
  if (!isAsciiLetterOrDigit(nick.front())) {
    return messages.error_nick_must_start_with_letter_or_number();
  }
  if (!isAsciiLetterOrDigit(nick.back())) return messages.error_nick_must_end_with_letter_or_number();
  return std::nullopt;
}
