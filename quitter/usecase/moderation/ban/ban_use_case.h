#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>

class VelmoraApiClient;

// The four things a moderator does to a member's account from the ban sheet.
enum class BanAction { ban, banSilently, banForever, unban };

// One ban or unban request ("users/ban", "users/banForever", "users/unban"); a blank reply fails.
class BanUseCase {
 public:
  BanUseCase(std::shared_ptr<VelmoraApiClient> client, BanAction action);
  QCoro::Task<> launch(QString nick) const;

 private:
  std::shared_ptr<VelmoraApiClient> m_client;
  BanAction m_action;
};
