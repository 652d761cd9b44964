#pragma once

#include <QDateTime>

class FakeBackend;

// Live sessions a person can try against the fake back end: one streaming now, one upcoming in
// two days and one recorded a week ago, each answered by the session routes as its status says.
// Asked to, it switches the live sessions on in the remote configuration the back end serves
// (the app's default keeps them off).
class FakeLiveSessions {
 public:
  static constexpr const char* kLiveSessionsSwitch = "live_sessions_enabled";

  FakeLiveSessions(FakeBackend& backend, const QDateTime& now, bool liveSessionsEnabled);
};
