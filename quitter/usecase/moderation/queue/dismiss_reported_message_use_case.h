#pragma once

#include <QCoro/QCoroTask>
#include <memory>

class VelmoraApiClient;

// Takes a reported message out of the active queue ("admin/dismissReportedMessage").
class DismissReportedMessageUseCase {
 public:
  explicit DismissReportedMessageUseCase(std::shared_ptr<VelmoraApiClient> client);
  virtual ~DismissReportedMessageUseCase() = default;
  // A blank reply fails too.
  virtual QCoro::Task<> launch(qint64 messageId);

 private:
  std::shared_ptr<VelmoraApiClient> m_client;
};
