/*
 * Passes the question whether the books row is switched on to the Firebase wrapper, keeping no
 * copy of the answer.
 */
#include "quitter/usecase/settings/links/amazon_books_remote_config.h"

#include "quitter/remote_config/firebase_remote_config_wrapper.h"

AmazonBooksRemoteConfig::AmazonBooksRemoteConfig(
    std::shared_ptr<FirebaseRemoteConfigWrapper> wrapper)
    : m_wrapper(std::move(wrapper)) {}

bool AmazonBooksRemoteConfig::isAmazonBooksEnabled() const {
  return m_wrapper->getAmazonBooksEnabled();
}
