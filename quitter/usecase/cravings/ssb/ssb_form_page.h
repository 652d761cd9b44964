#pragma once

#include <QCoro/QCoroTask>
#include <functional>

#include "quitter/usecase/onboarding/api/onboarding_extra_page.h"

class AppTextButton;
class NextButton;
class OnboardingTitle;
class QStackedLayout;
class SsbForm;
class SsbSuccessPage;
class ThemedTextLabel;

// The questionnaire's call-back request to the Dutch quitline. Once the request went through it
// shows the confirmation in its place and tells the questionnaire through `requestSent`.
class SsbFormPage : public OnboardingExtraPage {
  Q_OBJECT
 public:
  SsbFormPage(std::function<void()> requestSent, std::function<void()> onForward,
              std::function<void()> onBack, bool isLast, QWidget* parent = nullptr);

  void setIsLast(bool isLast) override;
  QCoro::Task<> submit();
  // The confirmation once shown.
  SsbSuccessPage* successPage() const { return m_success; }

 protected:
  void retranslate(const AppLocalizations& texts) override;

 private:
  void showSent();

  std::function<void()> m_requestSent;
  std::function<void()> m_onForward;
  std::function<void()> m_onBack;
  bool m_isLast;
  QStackedLayout* m_stack;
  OnboardingTitle* m_title;
  ThemedTextLabel* m_intro;
  SsbForm* m_form;
  NextButton* m_submit;
  AppTextButton* m_later;
  SsbSuccessPage* m_success = nullptr;
};
