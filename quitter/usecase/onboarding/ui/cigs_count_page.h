#pragma once

#include "quitter/usecase/onboarding/ui/typed_number_page.h"

// The two cigarette-count pages: one to three digits, the question in the present tense while
// the quit date lies ahead.
class CigsCountPage : public TypedNumberPage {
  Q_OBJECT
 public:
  void setFutureDate(bool futureDate);

 protected:
  CigsCountPage(int value, std::function<void(int)> onUpdate, std::function<void()> onNext,
                std::function<void()> onBack, bool futureDate, QWidget* parent);

  virtual QString titleFor(const AppLocalizations& texts, bool futureDate) const = 0;
  QString title(const AppLocalizations& texts) const override;

 private:
  bool m_futureDate;
};
