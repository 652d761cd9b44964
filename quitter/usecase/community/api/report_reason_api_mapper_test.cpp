/*
 * Checks both report reason mappers against tables: the text sent to the back end, the English
 * label on screen, and the reading of moderation replies. A new reason needs a row in each table,
 * since the tests do not walk the enum themselves.
 */
#include "quitter/usecase/community/api/report_reason_api_mapper.h"

#include <gtest/gtest.h>

#include "common/generated/app_localizations.h"
#include "quitter/usecase/community/api/report_reason_view_mapper.h"

namespace {

TEST(ReportReasonMappersTest, EachReasonHasItsRequestFormAndLabel) {
  const auto english = lookupAppLocalizations(Locale{"en", {}, {}});
  const struct {
    ReportReason reason;
    const char* sent;
    const char* label;
  } cases[] = {
      {ReportReason::harassment, "harassment", "Harassment"},
      {ReportReason::hateOrDiscrimination, "hateOrDiscrimination", "Hate or discrimination"},
      {ReportReason::sellingOrAdvertising, "sellingOrAdvertising", "Selling or advertising"},
      {ReportReason::encouragingSmoking, "encouragingSmoking", "Encouraging smoking or relapse"},
      {ReportReason::sexualOrViolent, "sexualOrViolent", "Sexual or violent content"},
      {ReportReason::somethingElse, "somethingElse", "Something else"},
  };
  for (const auto& c : cases) {
    // Names the failing row in the output, as the two checks below are shared by all rows.
    SCOPED_TRACE(c.sent);
    EXPECT_EQ(ReportReasonApiMapper::map(c.reason), c.sent);
    EXPECT_EQ(ReportReasonViewMapper::label(*english, c.reason), c.label);
  }
}

TEST(ReportReasonMappersTest, ModerationRepliesAreReadUpperCased) {
  const struct {
    const char* text;
    // Optional, so that rejected texts can stand in the same table as accepted ones.
    std::optional<ReportReason> reason;
  } cases[] = {
      {"HARASSMENT", ReportReason::harassment},
      {"harassment", ReportReason::harassment},
      {"HATE_OR_DISCRIMINATION", ReportReason::hateOrDiscrimination},
      {"hate_speech", ReportReason::hateOrDiscrimination},
      {"SELLING_OR_ADVERTISING", ReportReason::sellingOrAdvertising},
      {"Encouraging_Smoking", ReportReason::encouragingSmoking},
      {"SEXUAL_OR_VIOLENT", ReportReason::sexualOrViolent},
      {"SOMETHING_ELSE", ReportReason::somethingElse},
      {"hateOrDiscrimination", std::nullopt},
      {"", std::nullopt},
      {"SPAM", std::nullopt},
  };
  // The request form "hateOrDiscrimination" becomes "HATEORDISCRIMINATION" when upper-cased;
  // without the underscores it matches nothing. An unknown text such as "SPAM" gives no reason,
  // and does not fall back to somethingElse.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ReportReasonApiMapper::fromApi(c.text), c.reason);
  }
}

}  // namespace
