/*
 * Pins which message a new password gets when it breaks a rule, and that a password meeting them
 * all gets none. The first test compares with strings taken from the same catalogue the validator
 * receives, so it tests the choice of rule and not the wording; the second fixes the English
 * wording.
 */
#include "common/utils/validate_new_password.h"

#include <gtest/gtest.h>

#include "common/generated/app_localizations.h"
#include "testing/qt_printers.h"

namespace {

TEST(ValidateNewPasswordTest, TheFirstBrokenRuleSpeaks) {
  const auto english = lookupAppLocalizations(Locale{"en", "", ""});
  const QString tooShort = english->error_password_too_short();
  const QString upper = english->error_password_needs_uppercase();
  const QString lower = english->error_password_needs_lowercase();
  const QString number = english->error_password_needs_number();
  struct Case {
    std::optional<QString> password;
    std::optional<QString> expected;
  };
  // "Abcde1f" breaks nothing but the length rule at seven units, and "Abcdefg1" passes at eight,
  // which marks the limit. "ÉÀÜÖ1234" has neither kind of ASCII letter, so its result also shows
  // that the uppercase rule is asked before the lowercase one.
  const Case cases[] = {
      {std::nullopt, tooShort},
      {QString(""), tooShort},
      {QString("Abcde1f"), tooShort},
      // Every rule broken: length speaks first.
      {QString("!!"), tooShort},
      {QString("abcdefg1"), upper},
      {QString("ABCDEFG1"), lower},
      {QString("Abcdefgh"), number},
      {QString("Abcdefg1"), std::nullopt},
      {QString("        aA1"), std::nullopt},
      // Accented capitals and small letters are not ASCII letters.
      {QString::fromUtf8("ÉÀÜÖ1234"), upper},
      {QString::fromUtf8("ÉÀÜÖ123a"), upper},
      {QString::fromUtf8("Aéàüö123"), lower},
      // Other digits are not digits here.
      {QString::fromUtf8("Abcdefg١"), number},
      // Eight code units, though six characters: two emoji are four units.
      {QString::fromUtf8("A1bc😀😀"), std::nullopt},
      {QString::fromUtf8("A1bc😀x"), tooShort},
  };
  for (const auto& c : cases) {
    // An absent password prints as "(absent)", which tells its failure from that of the empty
    // string.
    EXPECT_EQ(validateNewPassword(c.password, *english), c.expected)
        << c.password.value_or("(absent)").toStdString();
  }
}

TEST(ValidateNewPasswordTest, TheMessagesAreTheCataloguesTexts) {
  const auto english = lookupAppLocalizations(Locale{"en", "", ""});
  EXPECT_EQ(validateNewPassword(QString("abc"), *english), "The password is too short");
  EXPECT_EQ(validateNewPassword(QString("abcdefg1"), *english), "Must contain an uppercase letter");
  EXPECT_EQ(validateNewPassword(QString("ABCDEFG1"), *english), "Must contain a lowercase letter");
  EXPECT_EQ(validateNewPassword(QString("Abcdefgh"), *english), "Must contain a number");
}

}  // namespace
