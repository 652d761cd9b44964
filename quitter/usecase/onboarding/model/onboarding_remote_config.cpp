#include "quitter/usecase/onboarding/model/onboarding_remote_config.h"

#include "quitter/remote_config/firebase_remote_config_wrapper.h"

OnboardingRemoteConfig::OnboardingRemoteConfig(std::shared_ptr<FirebaseRemoteConfigWrapper> wrapper)
    : m_wrapper(std::move(wrapper)) {}

bool OnboardingRemoteConfig::getOnboardingShowSignUp() const {
  return m_wrapper->getOnboardingShowSignUp();
}

bool OnboardingRemoteConfig::getOnboardingShowMonthMaths() const {
  return m_wrapper->getOnboardingShowMonthMaths();
}

bool OnboardingRemoteConfig::getOnboardingShowSsbPage() const {
  return m_wrapper->getQuitlinesSsbEnabled() && m_wrapper->getQuitlinesSsbOnOnboarding();
}
