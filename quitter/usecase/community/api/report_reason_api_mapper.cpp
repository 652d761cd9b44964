/*
 * Translates report reasons to the text of a request and back from the text of a reply. The two
 * directions spell differently: requests use camel case, replies words joined by underscores, so
 * the output of map is not in general valid input for fromApi.
 */
#include "quitter/usecase/community/api/report_reason_api_mapper.h"

QString ReportReasonApiMapper::map(ReportReason reason) {
  switch (reason) {
    case ReportReason::harassment: return QStringLiteral("harassment");
    case ReportReason::hateOrDiscrimination: return QStringLiteral("hateOrDiscrimination");
    case ReportReason::sellingOrAdvertising: return QStringLiteral("sellingOrAdvertising");
    case ReportReason::encouragingSmoking: return QStringLiteral("encouragingSmoking");
    case ReportReason::sexualOrViolent: return QStringLiteral("sexualOrViolent");
    case ReportReason::somethingElse: return QStringLiteral("somethingElse");
  }
  // Reached only by a value outside the enumerators; the result is then a null string.
  return {};
}

std::optional<ReportReason> ReportReasonApiMapper::fromApi(const QString& text) {
  const QString upper = text.toUpper();
  if (upper == QLatin1String("HARASSMENT")) return ReportReason::harassment;
  // Two reply texts stand for this one reason, so reading is not one-to-one.
  if (upper == QLatin1String("HATE_OR_DISCRIMINATION") || upper == QLatin1String("HATE_SPEECH")) {
    return ReportReason::hateOrDiscrimination;
  }
  if (upper == QLatin1String("SELLING_OR_ADVERTISING")) return ReportReason::sellingOrAdvertising;
  if (upper == QLatin1String("ENCOURAGING_SMOKING")) return ReportReason::encouragingSmoking;
  if (upper == QLatin1String("SEXUAL_OR_VIOLENT")) return ReportReason::sexualOrViolent;
  if (upper == QLatin1String("SOMETHING_ELSE")) return ReportReason::somethingElse;
  return std::nullopt;
}
