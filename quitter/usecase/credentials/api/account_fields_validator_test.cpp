/*
 * Checks the nick and e-mail rules as two tables of inputs, each paired with the message it must
 * produce or with acceptance. The parameterised tests run one case at a time against the English
 * texts and compare the validator's whole answer. Expected messages are looked up through the same
 * localization object that the validator receives, so rewording a text does not break a case,
 * while a change in the order of the rules does.
 */
#include "quitter/usecase/credentials/api/account_fields_validator.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/generated/app_localizations_en.h"

namespace {

// One row of the nick table. The expectation is a function because the localization object exists
// only inside the test body, after the table has been built.
struct NickRuleCase {
  const char* name;
  std::optional<QString> nick;
  // The expected message, or none when the nick is accepted.
  std::function<std::optional<QString>(const AppLocalizations&)> message;
};

// Wraps a message that takes no argument. The member pointer is called on the object the test
// passes in, so the row itself needs no localization.
std::function<std::optional<QString>(const AppLocalizations&)> nickMessage(
    QString (AppLocalizations::*text)() const) {
  return [text](const AppLocalizations& l) { return (l.*text)(); };
}

// Expects the message that names a character, with exactly this text in it. The character is
// captured by value because the row outlives this call.
std::function<std::optional<QString>(const AppLocalizations&)> namesCharacter(QString character) {
  return [character](const AppLocalizations& l) {
    return l.error_nick_cant_contain_character(character);
  };
}

// Expects no message at all: the validator must return an empty optional, which differs from an
// optional holding an empty text.
std::function<std::optional<QString>(const AppLocalizations&)> accepted() {
  return [](const AppLocalizations&) { return std::nullopt; };
}

class NickRuleTest : public ::testing::TestWithParam<NickRuleCase> {};

TEST_P(NickRuleTest, GivesTheFirstBrokenRule) {
  AppLocalizationsEn en;
  const NickRuleCase& c = GetParam();
  // Both sides use the same English object, so they differ only if another rule answered or
  // another character was named. The row's name is added to a failure.
  EXPECT_EQ(AccountFieldsValidator::validateNick(c.nick, en), c.message(en)) << c.name;
}

// The rows sit on both sides of each limit (2 and 3, 32 and 33 code units) and include nicks that
// break several rules, to pin the order. "-abc" holds allowed characters only, so it gets as far
// as the rule for the first character. The name generator at the end turns each row's name into
// part of the test's name, so names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Nicks, NickRuleTest,
    ::testing::Values(
        NickRuleCase{"absent", std::nullopt, nickMessage(&AppLocalizations::error_nick_too_short)},
        NickRuleCase{"twoLetters", QStringLiteral("ab"), nickMessage(&AppLocalizations::error_nick_too_short)},
        NickRuleCase{"threeLetters", QStringLiteral("abc"), accepted()},
        NickRuleCase{"thirtyTwo", QString(32, u'a'), accepted()},
        NickRuleCase{"thirtyThree", QString(33, u'a'),
                     nickMessage(&AppLocalizations::error_nick_too_long)},
        // Lengths count what was typed: the blanks are not trimmed away first.
        NickRuleCase{"blankPadded", QStringLiteral(" ab "),
                     nickMessage(&AppLocalizations::error_nick_cant_contain_spaces)},
        NickRuleCase{"twoWords", QStringLiteral("ab cd"),
                     nickMessage(&AppLocalizations::error_nick_cant_contain_spaces)},
        NickRuleCase{"noBreakSpace", QStringLiteral("ab\u00A0cd"),
                     nickMessage(&AppLocalizations::error_nick_cant_contain_spaces)},
        // Four code units, so long enough; the emoji rule answers before the character rule.
        NickRuleCase{"emoji", QStringLiteral("ab\U0001F600"),
                     nickMessage(&AppLocalizations::error_nick_cant_contain_emojis)},
        NickRuleCase{"keycap", QStringLiteral("ab1\uFE0F\u20E3"),
                     nickMessage(&AppLocalizations::error_nick_cant_contain_emojis)},
        NickRuleCase{"cyrillic", QStringLiteral("\u0431\u043E\u0440\u0438\u0441"),
                     nickMessage(&AppLocalizations::error_nick_wrong_formation)},
        NickRuleCase{"greekInside", QStringLiteral("ab\u03B1cd"),
                     nickMessage(&AppLocalizations::error_nick_wrong_formation)},
        // Latin letters pass the script rule; the accented one is named whole.
        NickRuleCase{"accentedLatin", QStringLiteral("ren\u00E9"), namesCharacter(QStringLiteral("\u00E9"))},
        NickRuleCase{"combiningAccent", QStringLiteral("rene\u0301x"), namesCharacter(QStringLiteral("e\u0301"))},
        NickRuleCase{"underscore", QStringLiteral("ab_cd"), namesCharacter(QStringLiteral("_"))},
        NickRuleCase{"firstOfTwo", QStringLiteral("a@b_c"), namesCharacter(QStringLiteral("@"))},
        NickRuleCase{"leadingDash", QStringLiteral("-abc"),
                     nickMessage(&AppLocalizations::error_nick_must_start_with_letter_or_number)},
        NickRuleCase{"leadingDot", QStringLiteral(".abc"),
                     nickMessage(&AppLocalizations::error_nick_must_start_with_letter_or_number)},
        NickRuleCase{"trailingDot", QStringLiteral("abc."),
                     nickMessage(&AppLocalizations::error_nick_must_end_with_letter_or_number)},
        NickRuleCase{"dotsAndDashesInside", QStringLiteral("Ab.c-9"), accepted()}),
    [](const ::testing::TestParamInfo<NickRuleCase>& info) { return info.param.name; });

// One row of the e-mail table. These messages take no argument, so a plain member pointer is
// enough here.
struct EmailRuleCase {
  const char* name;
  std::optional<QString> email;
  QString (AppLocalizations::*message)() const;  // null when accepted
};

class EmailRuleTest : public ::testing::TestWithParam<EmailRuleCase> {};

TEST_P(EmailRuleTest, GivesTheMessageForTheField) {
  AppLocalizationsEn en;
  const EmailRuleCase& c = GetParam();
  // A null member pointer must not be called, so an accepted row is turned into an empty optional
  // first.
  const std::optional<QString> expected =
      c.message ? std::optional<QString>((en.*c.message)()) : std::nullopt;
  EXPECT_EQ(AccountFieldsValidator::validateEmail(c.email, en), expected) << c.name;
}

// "absent" and "empty" ask for an address, whereas "onlyBlanks" is not empty and gets the format
// message. "blanksAround" is accepted because the check trims, and "blankInside" shows that
// trimming does not reach the middle.
INSTANTIATE_TEST_SUITE_P(
    Emails, EmailRuleTest,
    ::testing::Values(
        EmailRuleCase{"absent", std::nullopt, &AppLocalizations::type_email},
        EmailRuleCase{"empty", QStringLiteral(""), &AppLocalizations::type_email},
        EmailRuleCase{"plain", QStringLiteral("lynx@example.org"), nullptr},
        EmailRuleCase{"blanksAround", QStringLiteral("  lynx@example.org \t"), nullptr},
        EmailRuleCase{"onlyBlanks", QStringLiteral("   "), &AppLocalizations::error_email_wrong_formation},
        EmailRuleCase{"noAt", QStringLiteral("lynx.example.org"),
                      &AppLocalizations::error_email_wrong_formation},
        EmailRuleCase{"noTopLevel", QStringLiteral("lynx@example"),
                      &AppLocalizations::error_email_wrong_formation},
        EmailRuleCase{"blankInside", QStringLiteral("ly nx@example.org"),
                      &AppLocalizations::error_email_wrong_formation}),
    [](const ::testing::TestParamInfo<EmailRuleCase>& info) { return info.param.name; });

}  // namespace
