#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>

#include "quitter/usecase/profile/data/profile_visibility.h"

class VelmoraApiClient;

// Saves the public side of the account ("users/savePublicProfile"), the texts as typed.
class SavePrivateProfileApiCall {
 public:
  explicit SavePrivateProfileApiCall(std::shared_ptr<VelmoraApiClient> client);

  QCoro::Task<> launch(QString location, QString bio, ProfileVisibility visibility) const;

 private:
  std::shared_ptr<VelmoraApiClient> m_client;
};
