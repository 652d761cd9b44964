#pragma once

#include "common/widget/localized_widget.h"

class QVBoxLayout;

// Projects the cigarettes avoided, the money saved and the time won back over a day, a week, a
// month and a year after quitting.
class OverallProgressDetailScreen : public LocalizedWidget {
  Q_OBJECT
 public:
  explicit OverallProgressDetailScreen(QWidget* parent = nullptr);

 protected:
  void retranslate(const AppLocalizations& texts) override;

 private:
  QVBoxLayout* m_layout;
  QWidget* m_scaffold = nullptr;
};
