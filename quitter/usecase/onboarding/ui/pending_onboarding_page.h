#pragma once

#include <functional>

#include "quitter/usecase/onboarding/api/onboarding_extra_page.h"

class NextButton;

// Holds the place of the account page until its feature arrives: it names the page and moves on
// like the page would.
class PendingOnboardingPage : public OnboardingExtraPage {
  Q_OBJECT
 public:
  PendingOnboardingPage(const QString& pageClass, std::function<void()> onForward,
                        std::function<void()> onBack, bool isLast, QWidget* parent = nullptr);

  void setIsLast(bool isLast) override;
  NextButton* nextButton() const { return m_next; }

 protected:
  void retranslate(const AppLocalizations& texts) override;

 private:
  bool m_isLast;
  NextButton* m_next;
};
