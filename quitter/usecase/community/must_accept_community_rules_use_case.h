#pragma once

#include <memory>

class AcceptedCommunityRulesDatabase;
class CredentialsDatabase;
class PlatformWrapper;

// Whether the signed-in user must accept the community rules before writing: only on Android,
// only signed in, only while the rules in force are not the accepted ones.
class MustAcceptCommunityRulesUseCase {
 public:
  MustAcceptCommunityRulesUseCase(std::shared_ptr<AcceptedCommunityRulesDatabase> rules,
                                  std::shared_ptr<PlatformWrapper> platform,
                                  std::shared_ptr<CredentialsDatabase> credentials);
  bool launch() const;

 private:
  std::shared_ptr<AcceptedCommunityRulesDatabase> m_rules;
  std::shared_ptr<PlatformWrapper> m_platform;
  std::shared_ptr<CredentialsDatabase> m_credentials;
};
