#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>
#include <optional>
#include <stdexcept>

class VelmoraApiClient;

// Deletes the signed-in account. Without a password it asks whether the back end deletes without
// one ("users/checkPasswordRequiredToDisable"); with one it deletes ("users/disable").
class DeleteAccountApiCall {
 public:
  explicit DeleteAccountApiCall(std::shared_ptr<VelmoraApiClient> client);

  // Completes when the account is deleted; a blank reply raises PasswordNeededException.
  QCoro::Task<> launch(std::optional<QString> password = std::nullopt) const;

 private:
  std::shared_ptr<VelmoraApiClient> m_client;
};

// The back end deletes the account only once it has the password.
class PasswordNeededException : public std::runtime_error {
 public:
  PasswordNeededException() : std::runtime_error("PasswordNeededException") {}
};
