/*
 * Picks the localized label of a report reason from the texts the caller passes in, so the
 * language is the caller's choice and nothing is kept between calls.
 */
#include "quitter/usecase/community/api/report_reason_view_mapper.h"

#include "common/generated/app_localizations.h"

QString ReportReasonViewMapper::label(const AppLocalizations& texts, ReportReason reason) {
  switch (reason) {
    case ReportReason::harassment: return texts.community_report_reason_harassment();
    case ReportReason::hateOrDiscrimination: return texts.community_report_reason_hate();
    case ReportReason::sellingOrAdvertising: return texts.community_report_reason_selling();
    case ReportReason::encouragingSmoking: return texts.community_report_reason_smoking();
    case ReportReason::sexualOrViolent: return texts.community_report_reason_sexual_or_violent();
    case ReportReason::somethingElse: return texts.community_report_reason_something_else();
  }
  // Only a value outside the enumerators gets here, and has a null label.
  return {};
}
