/*
 * Sends a first and last name exactly as given; trimming is the caller's task, and success carries
 * no value.
 */
#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>

class VelmoraApiClient;

// Saves the account's private name ("users/saveName").
class SaveNameApiCall {
 public:
  explicit SaveNameApiCall(std::shared_ptr<VelmoraApiClient> client);
  QCoro::Task<> launch(QString firstName, QString lastName) const;

 private:
  std::shared_ptr<VelmoraApiClient> m_client;
};
