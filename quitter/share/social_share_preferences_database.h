#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>

#include "quitter/share/social_network.h"

class PreferenceStore;

// Whether the user asked not to see a network's share preview again. Only X, Instagram,
// Facebook and TikTok have one; any other network throws std::invalid_argument.
class SocialSharePreferencesDatabase {
 public:
  explicit SocialSharePreferencesDatabase(std::shared_ptr<PreferenceStore> store);

  bool shouldShowDialog(SocialNetwork network) const;
  QCoro::Task<> setSkipDialog(SocialNetwork network);

  // "skip_<network>_share_preview".
  static QString skipKey(SocialNetwork network);

 private:
  std::shared_ptr<PreferenceStore> m_store;
};
