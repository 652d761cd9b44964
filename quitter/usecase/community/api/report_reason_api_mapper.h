#pragma once

#include <QString>
#include <optional>

#include "quitter/usecase/community/api/report_reason.h"

// The report reasons as the back end writes them.
class ReportReasonApiMapper {
 public:
  // The "reason" of a report request.
  static QString map(ReportReason reason);
  // A moderation reply's text, compared upper-cased; none for any other text.
  static std::optional<ReportReason> fromApi(const QString& text);
};
