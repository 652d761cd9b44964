#include "quitter/share/social_share_preferences_database.h"

#include <stdexcept>

#include "platform/preference_store.h"

SocialSharePreferencesDatabase::SocialSharePreferencesDatabase(
    std::shared_ptr<PreferenceStore> store)
    : m_store(std::move(store)) {}

QString SocialSharePreferencesDatabase::skipKey(SocialNetwork network) {
  switch (network) {
    case SocialNetwork::instagram:
    case SocialNetwork::x:
    case SocialNetwork::facebook:
    case SocialNetwork::tiktok:
      return "skip_" + socialNetworkName(network) + "_share_preview";
    case SocialNetwork::generic: break;
  }
  throw std::invalid_argument(
      ("Unimplemented social network: " + socialNetworkName(network)).toStdString());
}

bool SocialSharePreferencesDatabase::shouldShowDialog(SocialNetwork network) const {
  return !m_store->getBool(skipKey(network)).value_or(false);
}

QCoro::Task<> SocialSharePreferencesDatabase::setSkipDialog(SocialNetwork network) {
  co_await m_store->setBool(skipKey(network), true);
}
