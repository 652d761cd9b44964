#pragma once

#include <QCoro/QCoroTask>

// Fetches the last message of the selected chat room into LastChatMessageDatabase. A stand-in
// that fetches nothing until the chat is built.
class FetchLastMessageUseCase {
 public:
  virtual ~FetchLastMessageUseCase() = default;
  virtual QCoro::Task<> launch();
};
