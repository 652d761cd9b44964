#pragma once

#include <memory>

class FirebaseRemoteConfigWrapper;

// The remote switch of the books row.
class AmazonBooksRemoteConfig {
 public:
  explicit AmazonBooksRemoteConfig(std::shared_ptr<FirebaseRemoteConfigWrapper> wrapper);

  bool isAmazonBooksEnabled() const;

 private:
  std::shared_ptr<FirebaseRemoteConfigWrapper> m_wrapper;
};
