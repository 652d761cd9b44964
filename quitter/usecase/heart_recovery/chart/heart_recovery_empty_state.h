#pragma once

#include "common/widget/localized_widget.h"

// Stands in for the chart when there are no readings at all: a faint made-up chart, a badge and
// a short explanation.
class HeartRecoveryEmptyState : public LocalizedWidget {
  Q_OBJECT
 public:
  explicit HeartRecoveryEmptyState(QWidget* parent = nullptr);

 protected:
  void retranslate(const AppLocalizations& texts) override;
};
