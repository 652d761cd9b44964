#pragma once

#include <QTest>
#include <memory>

#include "platform/service_registry.h"
#include "quitter/usecase/buddies/data/buddies_invitations_database.h"
#include "quitter/usecase/buddies/data/preference_unseen_buddies_invitations_counter_database.h"
#include "quitter/usecase/buddies/setup_buddies.h"
#include "quitter/usecase/credentials/api/session_hooks.h"
#include "testing/profiles/profiles_backend_test.h"

// The buddies over the profiles' fake back end, after their own set-up.
class BuddiesTest : public ProfilesBackendTest {
 protected:
  void SetUp() override {
    ProfilesBackendTest::SetUp();
    setupBuddies();
    invitations = getIt<BuddiesInvitationsDatabase>();
    counter = getIt<PreferenceUnseenBuddiesInvitationsCounterDatabase>();
  }

  // The account's sign-out as far as the other features see it.
  void signOut() {
    const std::shared_ptr<SessionHooks> hooks = getIt<SessionHooks>();
    waitForTask(hooks->runSignOut(SessionHooks::SignOutPhase::beforeSessionRemoved));
    waitForTask(credentials->removeCredentials());
    waitForTask(hooks->runSignOut(SessionHooks::SignOutPhase::afterSessionRemoved));
  }

  // Lets the requests under way be answered.
  static void settle() {
    for (int i = 0; i < 20; ++i) QTest::qWait(5);
  }

  std::shared_ptr<BuddiesInvitationsDatabase> invitations;
  std::shared_ptr<PreferenceUnseenBuddiesInvitationsCounterDatabase> counter;
};
