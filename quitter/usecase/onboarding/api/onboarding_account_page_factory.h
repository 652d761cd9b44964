#pragma once

#include <functional>

class OnboardingExtraPage;

// Makes the questionnaire's account page (sign up or sign in on the way); registered by the
// account feature.
class OnboardingAccountPageFactory {
 public:
  using Make = std::function<OnboardingExtraPage*(std::function<void()> forward,
                                                  std::function<void()> back, bool isLast)>;
  explicit OnboardingAccountPageFactory(Make make) : m_make(std::move(make)) {}

  OnboardingExtraPage* create(std::function<void()> forward, std::function<void()> back,
                              bool isLast) const {
    return m_make(std::move(forward), std::move(back), isLast);
  }

 private:
  Make m_make;
};
