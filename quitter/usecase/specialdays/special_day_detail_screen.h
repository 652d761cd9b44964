#pragma once

#include <memory>

#include "common/widget/localized_widget.h"
#include "quitter/usecase/specialdays/special_day.h"

class QLabel;
class SpecialDayMapper;

// The full-screen greeting a tap on a special day's notification opens.
class SpecialDayDetailScreen : public LocalizedWidget {
  Q_OBJECT
 public:
  SpecialDayDetailScreen(SpecialDay specialDay, std::shared_ptr<SpecialDayMapper> mapper,
                         QWidget* parent = nullptr);

  const SpecialDay& specialDay() const { return m_specialDay; }

 protected:
  void retranslate(const AppLocalizations& texts) override;

 private:
  SpecialDay m_specialDay;
  std::shared_ptr<SpecialDayMapper> m_mapper;
  QLabel* m_title = nullptr;
  QLabel* m_subtitle = nullptr;
};
