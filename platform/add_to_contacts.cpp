/*
 * Turns a name and a phone number into a vCard, saves it under a fresh file name in the app's home
 * and asks the desktop to open it. Both values are escaped before they enter the card, and the
 * file is complete before the opener gets its path.
 */
#include "platform/add_to_contacts.h"

#include <QDir>
#include <QSaveFile>
#include <QUrl>
#include <QUuid>

#include "platform/app_paths.h"
#include "platform/url_opener.h"

namespace {

// A text value of a vCard: backslash, comma, semicolon and line breaks escaped.
QString vCardText(QString text) {
  // First, or the backslashes added below would be escaped again.
  text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
  text.replace(QLatin1Char(','), QLatin1String("\\,"));
  text.replace(QLatin1Char(';'), QLatin1String("\\;"));
  text.remove(QLatin1Char('\r'));
  text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
  return text;
}

}  // namespace

AddToContacts::AddToContacts(std::shared_ptr<UrlOpener> opener)
    : m_opener(opener ? std::move(opener) : std::make_shared<UrlOpener>()) {}

AddToContacts::~AddToContacts() = default;

QByteArray AddToContacts::toVCard(const QString& name, const QString& phoneNumber) {
  // Both values go in with one `arg` call, so a `%2` inside the name stays as typed. The name
  // fills FN and the given-name part of N, unsplit.
  const QString card = QStringLiteral(
                           "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:%1\r\nN:;%1;;;\r\n"
                           "TEL;TYPE=VOICE:%2\r\nEND:VCARD\r\n")
                           .arg(vCardText(name), vCardText(phoneNumber));
  return card.toUtf8();
}

QCoro::Task<bool> AddToContacts::addContact(QString name, QString phoneNumber) {
  const QString folder = AppPaths::home() + "/contacts";
  QDir().mkpath(folder);
  const QString path =
      folder + "/" + QUuid::createUuid().toString(QUuid::WithoutBraces) + ".vcf";
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) co_return false;
  file.write(toVCard(name, phoneNumber));
  // False if writing failed as well, and then nothing is opened.
  if (!file.commit()) co_return false;
  co_return co_await m_opener->launchUrl(QUrl::fromLocalFile(path),
                                         LaunchMode::externalApplication);
}
