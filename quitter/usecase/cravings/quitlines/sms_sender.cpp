/*
 * Builds an sms: address and hands it to the launcher to open in an external application.
 */
#include "quitter/usecase/cravings/quitlines/sms_sender.h"

#include <QUrl>

#include "common/infrastructure/url_launcher/app_url_launcher.h"

SmsSender::SmsSender(std::shared_ptr<AppUrlLauncher> launcher) : m_launcher(std::move(launcher)) {}

QString SmsSender::smsAddress(const QString& number, const std::optional<QString>& body) {
  // Spaces in the body become %20, while the listed punctuation stays as typed; a missing body
  // leaves "&body=" empty.
  return QStringLiteral("sms:") + QString(number).remove(QLatin1Char(' ')) +
         QStringLiteral("&body=") +
         QString::fromLatin1(QUrl::toPercentEncoding(body.value_or(QString()), "!'()*~-_."));
}

QCoro::Task<> SmsSender::sendSms(QString number, std::optional<QString> body) {
  co_await m_launcher->open(smsAddress(number, body), LaunchMode::externalApplication);
}
