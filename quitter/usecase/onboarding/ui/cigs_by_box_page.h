#pragma once

#include "quitter/usecase/onboarding/ui/cigs_count_page.h"

// The questionnaire's page for the cigarettes in a pack.
class CigsByBoxPage : public CigsCountPage {
  Q_OBJECT
 public:
  CigsByBoxPage(int value, std::function<void(int)> onUpdateCigsByBox, std::function<void()> onNext,
                std::function<void()> onBack, bool futureDate, QWidget* parent = nullptr);

 protected:
  QString titleFor(const AppLocalizations& texts, bool futureDate) const override;
};
