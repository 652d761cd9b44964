/*
 * Combines platform, sign-in state and the stored acceptance into one yes or no.
 */
#include "quitter/usecase/community/must_accept_community_rules_use_case.h"

#include "common/infrastructure/platform/platform_wrapper.h"
#include "quitter/usecase/community/accepted_community_rules_database.h"
#include "quitter/usecase/credentials/api/credentials_database.h"

MustAcceptCommunityRulesUseCase::MustAcceptCommunityRulesUseCase(
    std::shared_ptr<AcceptedCommunityRulesDatabase> rules,
    std::shared_ptr<PlatformWrapper> platform, std::shared_ptr<CredentialsDatabase> credentials)
    : m_rules(std::move(rules)),
      m_platform(std::move(platform)),
      m_credentials(std::move(credentials)) {}

bool MustAcceptCommunityRulesUseCase::launch() const {
  // Platform and sign-in are checked first, so the stored acceptance is looked up only for a
  // signed-in user on Android.
  if (!m_platform->isAndroid() || !m_credentials->credentials()) return false;
  return !m_rules->hasAcceptedCurrentRules();
}
