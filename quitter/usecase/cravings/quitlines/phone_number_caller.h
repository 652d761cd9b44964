#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>
#include <stdexcept>

class AppUrlLauncher;

// The platform could not start the call.
class PhoneCallNotMadeException : public std::runtime_error {
 public:
  PhoneCallNotMadeException() : std::runtime_error("The phone call could not be made") {}
};

// Dials a number as displayed, through the platform's "tel:" handler.
class PhoneNumberCaller {
 public:
  explicit PhoneNumberCaller(std::shared_ptr<AppUrlLauncher> launcher);

  // "tel:" and the number without its spaces; dashes and a leading "+" stay.
  static QString telAddress(const QString& number);
  // Throws PhoneCallNotMadeException when nothing takes the address.
  QCoro::Task<> callPhoneNumber(QString number);

 private:
  std::shared_ptr<AppUrlLauncher> m_launcher;
};
