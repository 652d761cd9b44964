/*
 * Gives callers a parsed profile instead of the raw reply; the HTTP client is only forward
 * declared, so including this header does not pull in its definition.
 */
#pragma once

#include <QCoro/QCoroTask>
#include <memory>

#include "quitter/usecase/profile/data/private_user_profile.h"

class VelmoraApiClient;

// The account's own profile ("users/loadPrivateProfile").
class PrivateUserProfileApiCall {
 public:
  explicit PrivateUserProfileApiCall(std::shared_ptr<VelmoraApiClient> client);

  QCoro::Task<PrivateUserProfile> fetchPrivateProfile() const;

 private:
  std::shared_ptr<VelmoraApiClient> m_client;
};
