#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <memory>

class VelmoraApiClient;

// The account's personal data as a ZIP archive ("users/exportPersonalData"); the client gives
// the export up after its download time-out.
class DownloadPersonalDataApiCall {
 public:
  explicit DownloadPersonalDataApiCall(std::shared_ptr<VelmoraApiClient> client);
  QCoro::Task<QByteArray> launch() const;

 private:
  std::shared_ptr<VelmoraApiClient> m_client;
};
