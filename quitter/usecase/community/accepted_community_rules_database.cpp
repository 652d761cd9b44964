/*
 * Keeps the accepted rules version in memory in front of the preference store. Changes are made in
 * memory before the write is awaited, so readers see them at once.
 */
#include "quitter/usecase/community/accepted_community_rules_database.h"

#include "platform/preference_store.h"

AcceptedCommunityRulesDatabase::AcceptedCommunityRulesDatabase(
    std::shared_ptr<PreferenceStore> store)
    : m_store(std::move(store)) {}

std::optional<QString> AcceptedCommunityRulesDatabase::acceptedVersion() {
  // A separate flag marks the read as done, so a missing value is remembered too and not looked up
  // again.
  if (!m_loaded) {
    m_accepted = m_store->getString(kKey);
    m_loaded = true;
  }
  return m_accepted;
}

QCoro::Task<> AcceptedCommunityRulesDatabase::accept() {
  m_accepted = QString::fromLatin1(kCurrentVersion);
  m_loaded = true;
  co_await m_store->setString(kKey, *m_accepted);
}

QCoro::Task<> AcceptedCommunityRulesDatabase::forget() {
  m_accepted.reset();
  m_loaded = true;
  co_await m_store->remove(kKey);
}

QCoro::Task<> AcceptedCommunityRulesDatabase::forgetCommunityRulesGate() {
  // The gate flag is reset only once the stored version is removed; if that throws, it keeps its
  // value.
  co_await forget();
  m_gateDismissed = false;
}
