#pragma once

#include <vector>

#include "quitter/usecase/stats/api/quit_time_fields.h"
#include "quitter/usecase/stats/api/value_label.h"

class AppLocalizations;

// The quit clock's three columns, starting at the largest non-zero unit.
class QuitTimeFieldsMapper {
 public:
  std::vector<ValueLabel> firstColumns(const AppLocalizations& localizations,
                                       const QuitTimeFields& fields) const;
};
