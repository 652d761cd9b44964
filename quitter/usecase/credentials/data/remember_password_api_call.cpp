#include "quitter/usecase/credentials/data/remember_password_api_call.h"

#include <QDebug>

#include "common/infrastructure/http/velmora_api_client.h"
#include "quitter/usecase/credentials/api/credentials_log.h"

RememberPasswordApiCall::RememberPasswordApiCall(std::shared_ptr<VelmoraApiClient> client,
                                                 Md5Util md5)
    : m_client(std::move(client)), m_md5(std::move(md5)) {}

QCoro::Task<> RememberPasswordApiCall::launch(QString email, QString locale) const {
  const QString trimmed = email.trimmed();
  RequestParameters parameters;
  parameters.set("email", trimmed);
  parameters.set("locale", locale);
  parameters.set("MD5", m_md5.digest(trimmed + locale));
  const QString reply = co_await m_client->doPost("users/recover", parameters);
  qCDebug(lcCredentials).noquote() << "Remember password API call returned " + reply;
}
