#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>
#include <optional>

class AppUrlLauncher;

// Opens the platform's message composer on a number with a prepared text.
class SmsSender {
 public:
  explicit SmsSender(std::shared_ptr<AppUrlLauncher> launcher);

  // "sms:" + the number without spaces + "&body=" + the body as a URI component.
  static QString smsAddress(const QString& number, const std::optional<QString>& body);
  QCoro::Task<> sendSms(QString number, std::optional<QString> body);

 private:
  std::shared_ptr<AppUrlLauncher> m_launcher;
};
