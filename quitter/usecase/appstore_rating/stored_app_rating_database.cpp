/*
 * Keeps the eligibility flag in memory so it can be read synchronously; until load() runs it is
 * true, and withdrawing it updates memory before the store.
 */
#include "quitter/usecase/appstore_rating/stored_app_rating_database.h"

#include "platform/preference_store.h"

StoredAppRatingDatabase::StoredAppRatingDatabase(std::shared_ptr<PreferenceStore> store)
    : m_store(std::move(store)) {}

QCoro::Task<> StoredAppRatingDatabase::load() {
  m_eligible = m_store->getBool(kKey).value_or(true);
  co_return;
}

QCoro::Task<> StoredAppRatingDatabase::setUserNotEligibleToRateTheApp() {
  m_eligible = false;
  co_await m_store->setBool(kKey, false);
}
