#pragma once

#include <QCoro/QCoroTask>

// The community rules' acceptance as other features see it: sign-out and the developer tools
// forget it, so that the rules are asked for again. The community feature registers the one.
class CommunityRulesGate {
 public:
  virtual ~CommunityRulesGate() = default;
  // Forgets the accepted version and that the user dismissed the rules screen.
  virtual QCoro::Task<> forgetCommunityRulesGate() = 0;
};
