#pragma once

#include <QCoro/QCoroTask>
#include <functional>
#include <vector>

class PrivateProfile;

// What other features forget when an account signs in or out (the mentions, the buddy
// invitations, the community rules). They add their steps at set-up; the account's sign-in and
// sign-out run them without knowing those features. One in the registry.
class SessionHooks {
 public:
  using Step = std::function<QCoro::Task<>()>;
  using ProfileStep = std::function<void(const PrivateProfile& profile)>;
  enum class SignOutPhase { beforeSessionRemoved, afterSessionRemoved };

  // Run once a sign-in's session is current: drops what a previous account left.
  void addSignInStep(Step step) { m_signIn.push_back(std::move(step)); }
  // Run after the sign-in steps with the profile the back end answered the sign-in with.
  void addSignedInProfileStep(ProfileStep step) { m_signedInProfile.push_back(std::move(step)); }
  void addSignOutStep(SignOutPhase phase, Step step);

  // Each awaited in the order added.
  QCoro::Task<> runSignIn() const;
  QCoro::Task<> runSignOut(SignOutPhase phase) const;
  void runSignedInProfile(const PrivateProfile& profile) const;

 private:
  static QCoro::Task<> runAll(std::vector<Step> steps);

  std::vector<Step> m_signIn;
  std::vector<ProfileStep> m_signedInProfile;
  std::vector<Step> m_signOutBeforeRemoval;
  std::vector<Step> m_signOutAfterRemoval;
};
