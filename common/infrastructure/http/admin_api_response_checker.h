#pragma once

#include <QString>

// The moderators' requests answer with some text on success; a blank reply is a failure.
class AdminApiResponseChecker {
 public:
  explicit AdminApiResponseChecker(QString reply) : m_reply(std::move(reply)) {}
  // Fails with "Wrong api response" when the reply is blank.
  void isOk() const;

 private:
  QString m_reply;
};
