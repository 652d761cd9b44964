#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>

#include "quitter/usecase/credentials/api/private_profile.h"

class VelmoraApiClient;

// "users/chooseNick": gives the signed-in account its nick; the reply is its private profile.
class ChooseNickApiCall {
 public:
  explicit ChooseNickApiCall(std::shared_ptr<VelmoraApiClient> client);
  // A taken nick: NickExistingException; the client's other failures.
  QCoro::Task<PrivateProfile> launch(QString nick) const;

 private:
  std::shared_ptr<VelmoraApiClient> m_client;
};
