#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>
#include <optional>

#include "quitter/usecase/community/api/community_rules_gate.h"

class PreferenceStore;

// The community rules version this device's user accepted ("accepted_community_rules_version"),
// read once per process, and whether the user left the rules screen without accepting. One in
// the registry, also as CommunityRulesGate.
class AcceptedCommunityRulesDatabase : public CommunityRulesGate {
 public:
  static constexpr const char* kKey = "accepted_community_rules_version";
  // The rules in force; any other accepted version is stale.
  static constexpr const char* kCurrentVersion = "2026-07-22";

  explicit AcceptedCommunityRulesDatabase(std::shared_ptr<PreferenceStore> store);

  std::optional<QString> acceptedVersion();
  // The accepted version is the one in force.
  bool hasAcceptedCurrentRules() { return acceptedVersion() == QLatin1String(kCurrentVersion); }
  QCoro::Task<> accept();
  QCoro::Task<> forget();
  QCoro::Task<> forgetCommunityRulesGate() override;

  // Left the rules screen without accepting: the community screen does not ask again.
  bool gateDismissed() const { return m_gateDismissed; }
  void dismissGate() { m_gateDismissed = true; }

 private:
  std::shared_ptr<PreferenceStore> m_store;
  std::optional<QString> m_accepted;
  bool m_loaded = false;
  bool m_gateDismissed = false;
};
