/*
 * Turns a displayed number into a dialling address and a refusal by the launcher into an
 * exception.
 */
#include "quitter/usecase/cravings/quitlines/phone_number_caller.h"

#include "common/infrastructure/url_launcher/app_url_launcher.h"

PhoneNumberCaller::PhoneNumberCaller(std::shared_ptr<AppUrlLauncher> launcher)
    : m_launcher(std::move(launcher)) {}

QString PhoneNumberCaller::telAddress(const QString& number) {
  // Works on a copy, because remove() edits the string in place.
  return QStringLiteral("tel:") + QString(number).remove(QLatin1Char(' '));
}

QCoro::Task<> PhoneNumberCaller::callPhoneNumber(QString number) {
  if (!co_await m_launcher->open(telAddress(number), LaunchMode::externalApplication)) {
    throw PhoneCallNotMadeException();
  }
}
