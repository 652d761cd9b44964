/*
 * Checks the plain logic behind the call-back form without building any widget. Phone numbers are
 * converted and rejected, call windows are turned into their sent and displayed texts, and
 * combinations of field problems are mapped to one message each. Expected messages come from the
 * same English localisation that the code under test receives, so the tests check which message is
 * chosen and not how it is worded.
 */
#include "quitter/usecase/cravings/ssb/ssb_phone_validator.h"

#include <gtest/gtest.h>

#include "common/generated/app_localizations.h"
#include "common/l10n/locale.h"
#include "quitter/usecase/cravings/ssb/ssb_call_time.h"
#include "quitter/usecase/cravings/ssb/ssb_form_issues.h"

namespace {

std::unique_ptr<AppLocalizations> englishTexts() {
  return lookupAppLocalizations(Locale{"en", {}, {}});
}

// Each spelling takes another route through the prefix handling: trunk 0, "+31", "0031", bare
// "31", and "+31" followed by a written "(0)".
TEST(SsbPhoneValidatorTest, OneMobileNumberWrittenFiveWaysNormalisesTheSame) {
  for (const char* written : {"06-12345678", "+31 6 1234 5678", "0031612345678", "31612345678",
                              "+31 (0)6 12345678"}) {
    SCOPED_TRACE(written);
    EXPECT_EQ(SsbPhoneValidator::toNationalFormat(written), "0612345678");
  }
}

TEST(SsbPhoneValidatorTest, KeepsGeographicAndServiceRangesAndDropsSeparators) {
  // Spaces, hyphen and dots go first, which leaves "0201234567"; without its 0 that is
  // "201234567", which fits the ranges beginning with 2.
  EXPECT_EQ(SsbPhoneValidator::toNationalFormat("020 - 123.45.67"), "0201234567");
  EXPECT_EQ(SsbPhoneValidator::toNationalFormat("(010) 1234567"), "0101234567");
  EXPECT_EQ(SsbPhoneValidator::toNationalFormat("085/1234567"), "0851234567");
}

TEST(SsbPhoneValidatorTest, RejectsWhatIsNotADutchNumber) {
  // The "+32" number and the empty text fail at the same point as the first entry: no Dutch
  // country code was found and there is no leading 0.
  for (const char* written : {
           "612345678",    // nine digits: neither trunk 0 nor country code
           "3161234567",   // ten characters beginning 31 keep their 31
           "0612345",      // too short
           "06123456789",  // too long
           "0691234567",   // no mobile range
           "+32 470 12 34 56",
           "",
       }) {
    SCOPED_TRACE(written);
    EXPECT_FALSE(SsbPhoneValidator::toNationalFormat(written));
    EXPECT_FALSE(SsbPhoneValidator::isDutchPhoneNumber(written));
  }
}

TEST(SsbPhoneValidatorTest, FieldMessagesSayMissingOrWrong) {
  const auto texts = englishTexts();
  EXPECT_EQ(SsbPhoneValidator::validate(std::nullopt, *texts), texts->ssb_form_phone_missing());
  EXPECT_EQ(SsbPhoneValidator::validate("   ", *texts), texts->ssb_form_phone_missing());
  EXPECT_EQ(SsbPhoneValidator::validate("12345", *texts), texts->ssb_form_phone_wrong());
  // Outer spaces count as separators, so the field needs no trimming before a good number is
  // accepted.
  EXPECT_EQ(SsbPhoneValidator::validate(" 0612345678 ", *texts), std::nullopt);
}

TEST(SsbCallTimeTest, WindowsAreTwoHoursFromTheirStartHour) {
  const QList<SsbCallTime> times = SsbCallTimes::all();
  // Two-hour windows starting at 9, 11, 13, 15, 17 and 19 make six.
  ASSERT_EQ(times.size(), 6);
  EXPECT_EQ(SsbCallTimes::apiValue(times.first()), "09:00-11:00");
  EXPECT_EQ(SsbCallTimes::apiValue(SsbCallTime::from11to13), "11:00-13:00");
  EXPECT_EQ(SsbCallTimes::apiValue(times.last()), "19:00-21:00");
  // The displayed label has no leading zero and a spaced dash, unlike the sent value
  // "09:00-11:00", so the two forms can't replace each other.
  EXPECT_EQ(SsbCallTimes::label(SsbCallTime::from9to11), "9:00 – 11:00");
  EXPECT_EQ(SsbCallTimes::label(SsbCallTime::from17to19), "17:00 – 19:00");
}

TEST(SsbFormIssuesTest, EachCombinationOfFieldProblemsHasItsMessage) {
  const auto texts = englishTexts();
  const AppLocalizations& t = *texts;
  // Text made only of spaces must count as missing, for the name and the e-mail alike.
  const QString name = "Anna", noName = "  ";
  const QString phone = "0612345678", noPhone = "", badPhone = "12345";
  const QString email = "anna@example.nl", noEmail = " ", badEmail = "anna@example";
  struct Case {
    QString name, phone, email;
    std::optional<QString> expected;
  };
  // A name is present or missing, while phone and e-mail can each be present, missing or wrong: 2
  // × 3 × 3 = 18 combinations. Seventeen have a problem and a message; the last row is the valid
  // one, with outer spaces that must not matter. A new field state therefore needs new rows here.
  const QList<Case> cases{
      {noName, phone, email, t.ssb_form_issues_missing_name()},
      {name, noPhone, email, t.ssb_form_issues_missing_phone()},
      {name, phone, noEmail, t.ssb_form_issues_missing_email()},
      {noName, noPhone, email, t.ssb_form_issues_missing_name_phone()},
      {noName, phone, noEmail, t.ssb_form_issues_missing_name_email()},
      {name, noPhone, noEmail, t.ssb_form_issues_missing_phone_email()},
      {noName, noPhone, noEmail, t.ssb_form_issues_missing_all()},
      {name, badPhone, email, t.ssb_form_issues_wrong_phone()},
      {name, phone, badEmail, t.ssb_form_issues_wrong_email()},
      {name, badPhone, badEmail, t.ssb_form_issues_wrong_phone_email()},
      {noName, badPhone, email, t.ssb_form_issues_missing_name_wrong_phone()},
      {noName, phone, badEmail, t.ssb_form_issues_missing_name_wrong_email()},
      {name, noPhone, badEmail, t.ssb_form_issues_missing_phone_wrong_email()},
      {name, badPhone, noEmail, t.ssb_form_issues_missing_email_wrong_phone()},
      {noName, noPhone, badEmail, t.ssb_form_issues_missing_name_phone_wrong_email()},
      {noName, badPhone, noEmail, t.ssb_form_issues_missing_name_email_wrong_phone()},
      {noName, badPhone, badEmail, t.ssb_form_issues_missing_name_wrong_phone_email()},
      {name, " +31 6 12345678 ", " anna@example.nl ", std::nullopt},
  };
  QSet<QString> messages;
  for (const Case& c : cases) {
    // All rows share one assertion, so the trace tells which inputs failed.
    SCOPED_TRACE((c.name + "|" + c.phone + "|" + c.email).toStdString());
    EXPECT_EQ(SsbFormIssues::describe(c.name, c.phone, c.email, t), c.expected);
    if (c.expected) messages.insert(*c.expected);
  }
  // Seventeen different messages: no two combinations share one.
  EXPECT_EQ(messages.size(), 17);
}

}  // namespace
