#pragma once

#include <functional>

class OnboardingExtraPage;

// Makes the questionnaire's quitline page: the call-back form, which calls `requestSent` once
// the request went through and turns into its confirmation, or the confirmation alone for a
// questionnaire whose request was already sent. Registered by the quit tools.
class OnboardingQuitlinePageFactory {
 public:
  using Make = std::function<OnboardingExtraPage*(std::function<void()> requestSent,
                                                  std::function<void()> forward,
                                                  std::function<void()> back, bool isLast)>;
  using MakeSent = std::function<OnboardingExtraPage*(std::function<void()> forward,
                                                      std::function<void()> back, bool isLast)>;
  OnboardingQuitlinePageFactory(Make make, MakeSent makeSent)
      : m_make(std::move(make)), m_makeSent(std::move(makeSent)) {}

  OnboardingExtraPage* create(std::function<void()> requestSent, std::function<void()> forward,
                              std::function<void()> back, bool isLast) const {
    return m_make(std::move(requestSent), std::move(forward), std::move(back), isLast);
  }
  OnboardingExtraPage* createSent(std::function<void()> forward, std::function<void()> back,
                                  bool isLast) const {
    return m_makeSent(std::move(forward), std::move(back), isLast);
  }

 private:
  Make m_make;
  MakeSent m_makeSent;
};
