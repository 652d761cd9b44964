#pragma once

#include <functional>

#include "quitter/usecase/onboarding/api/onboarding_extra_page.h"

class AppTextButton;
class NextButton;
class OnboardingTitle;

// The questionnaire's confirmation of a requested call-back: the foundation calls from its
// number, which the user may add to the contacts.
class SsbSuccessPage : public OnboardingExtraPage {
  Q_OBJECT
 public:
  // `phone` is the foundation's number; without one the page names none and saves none.
  SsbSuccessPage(std::function<void()> onForward, std::function<void()> onBack, bool isLast,
                 const QString& phone, QWidget* parent = nullptr);

  void setIsLast(bool isLast) override;
  NextButton* nextButton() const { return m_next; }

 protected:
  void retranslate(const AppLocalizations& texts) override;

 private:
  QString m_phone;
  bool m_isLast;
  OnboardingTitle* m_title;
  AppTextButton* m_addToContacts = nullptr;
  NextButton* m_next;
};
