#include "quitter/usecase/moderation/ban/ban_use_case.h"

#include "common/infrastructure/http/admin_api_response_checker.h"
#include "common/infrastructure/http/velmora_api_client.h"

BanUseCase::BanUseCase(std::shared_ptr<VelmoraApiClient> client, BanAction action)
    : m_client(std::move(client)), m_action(action) {}

QCoro::Task<> BanUseCase::launch(QString nick) const {
  QString path = QStringLiteral("users/ban");
  RequestParameters parameters;
  switch (m_action) {
    case BanAction::ban:
    case BanAction::banSilently:
      parameters = {{"nickToBan", nick},
                    {"silently", m_action == BanAction::banSilently ? "true" : "false"}};
      break;
    case BanAction::banForever:
      path = QStringLiteral("users/banForever");
      parameters = {{"nickToBan", nick}};
      break;
    case BanAction::unban:
      path = QStringLiteral("users/unban");
      parameters = {{"nickToUnban", nick}};
      break;
  }
  const std::shared_ptr<VelmoraApiClient> client = m_client;
  const QString reply = co_await client->doPost(path, parameters);
  AdminApiResponseChecker(reply).isOk();
}
