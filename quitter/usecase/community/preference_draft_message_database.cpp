/*
 * Keeps the draft as a single string under one key, so each save replaces the draft before it and
 * clear() removes the key itself.
 */
#include "quitter/usecase/community/preference_draft_message_database.h"

#include "platform/preference_store.h"

PreferenceDraftMessageDatabase::PreferenceDraftMessageDatabase(
    std::shared_ptr<PreferenceStore> store)
    : m_store(std::move(store)) {}

std::optional<QString> PreferenceDraftMessageDatabase::load() const {
  return m_store->getString(kKey);
}

QCoro::Task<> PreferenceDraftMessageDatabase::save(QString text) {
  co_await m_store->setString(kKey, text);
}

QCoro::Task<> PreferenceDraftMessageDatabase::clear() { co_await m_store->remove(kKey); }
