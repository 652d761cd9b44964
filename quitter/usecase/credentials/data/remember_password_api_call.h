#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>

#include "common/utils/md5util.h"

class VelmoraApiClient;

// Asks the back end to mail a new password ("users/recover"); a nick is accepted too.
class RememberPasswordApiCall {
 public:
  RememberPasswordApiCall(std::shared_ptr<VelmoraApiClient> client, Md5Util md5 = Md5Util());

  QCoro::Task<> launch(QString email, QString locale) const;

 private:
  std::shared_ptr<VelmoraApiClient> m_client;
  Md5Util m_md5;
};
