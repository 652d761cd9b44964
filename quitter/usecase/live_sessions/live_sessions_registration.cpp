#include "quitter/usecase/live_sessions/live_sessions_registration.h"

#include "quitter/router/screen_names.h"
#include "quitter/usecase/live_sessions/setup_live_sessions.h"

FeatureRegistration liveSessionsRegistration() {
  FeatureRegistration registration;
  registration.feature = QStringLiteral("live_sessions");
  registration.setUp = setupLiveSessions;
  // Declared ahead of the feature: placeholder pages until it builds them.
  registration.screens = {
      {ScreenNames::kLiveSessionsList, {"/liveSessions"}, {}, {}},
      {ScreenNames::kSessionDetail, {"/liveSessions/detail"}, {}, {}},
      {ScreenNames::kExpertDetail, {}, {}, {}},
  };
  return registration;
}
