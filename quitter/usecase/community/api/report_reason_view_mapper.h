#pragma once

#include <QString>

#include "quitter/usecase/community/api/report_reason.h"

class AppLocalizations;

// The report reasons as the report screen and the moderators' lists name them.
class ReportReasonViewMapper {
 public:
  static QString label(const AppLocalizations& texts, ReportReason reason);
};
