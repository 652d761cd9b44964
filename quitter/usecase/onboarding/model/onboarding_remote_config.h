#pragma once

#include <memory>

class FirebaseRemoteConfigWrapper;

// The questionnaire's remote switches, read from the values active when it is made.
class OnboardingRemoteConfig {
 public:
  explicit OnboardingRemoteConfig(std::shared_ptr<FirebaseRemoteConfigWrapper> wrapper);

  bool getOnboardingShowSignUp() const;
  bool getOnboardingShowMonthMaths() const;
  // The quitline switch and its onboarding switch; the second is read only when the first is on.
  bool getOnboardingShowSsbPage() const;

 private:
  std::shared_ptr<FirebaseRemoteConfigWrapper> m_wrapper;
};
