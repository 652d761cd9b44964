#include "quitter/usecase/credentials/api/session_hooks.h"

void SessionHooks::addSignOutStep(SignOutPhase phase, Step step) {
  (phase == SignOutPhase::beforeSessionRemoved ? m_signOutBeforeRemoval : m_signOutAfterRemoval)
      .push_back(std::move(step));
}

QCoro::Task<> SessionHooks::runSignIn() const { co_await runAll(m_signIn); }

void SessionHooks::runSignedInProfile(const PrivateProfile& profile) const {
  const std::vector<ProfileStep> steps = m_signedInProfile;
  for (const ProfileStep& step : steps) step(profile);
}

QCoro::Task<> SessionHooks::runSignOut(SignOutPhase phase) const {
  co_await runAll(phase == SignOutPhase::beforeSessionRemoved ? m_signOutBeforeRemoval
                                                              : m_signOutAfterRemoval);
}

// The steps are copied: one may be added while another runs.
QCoro::Task<> SessionHooks::runAll(std::vector<Step> steps) {
  for (const Step& step : steps) co_await step();
}
