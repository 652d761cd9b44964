#pragma once

#include "common/widget/localized_widget.h"

class QLabel;

enum class CongratulationsType { achievement, health };

// The heading of a detail screen opened for a reached milestone: "congratulations" over what
// was reached.
class DetailCongratulations : public LocalizedWidget {
  Q_OBJECT
 public:
  explicit DetailCongratulations(CongratulationsType type, QWidget* parent = nullptr);

 protected:
  void retranslate(const AppLocalizations& texts) override;

 private:
  CongratulationsType m_type;
  QLabel* m_title;
  QLabel* m_subtitle;
};
