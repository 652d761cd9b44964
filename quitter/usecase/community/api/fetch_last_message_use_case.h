#pragma once

#include <QCoro/QCoroTask>

// Fetches the last message of the selected chat room into LastChatMessageDatabase; any failure
// is swallowed. The home screen runs it among its chores; the community feature registers it.
class FetchLastMessageUseCase {
 public:
  virtual ~FetchLastMessageUseCase() = default;
  virtual QCoro::Task<> launch() = 0;
};
