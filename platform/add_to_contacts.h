#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>
#include <memory>

class UrlOpener;

// The platform's add-to-contacts form. On the desktop the contact becomes a vCard file under the
// app's home that the desktop's address book opens, so the user confirms it there.
class AddToContacts {
 public:
  // The opener hands the file to the desktop; none means the desktop's own.
  explicit AddToContacts(std::shared_ptr<UrlOpener> opener = nullptr);
  virtual ~AddToContacts();

  // True when the desktop took the contact's file.
  virtual QCoro::Task<bool> addContact(QString name, QString phoneNumber);

  // The contact as one vCard 3.0 (RFC 2426), CRLF lines, its texts escaped.
  static QByteArray toVCard(const QString& name, const QString& phoneNumber);

 private:
  std::shared_ptr<UrlOpener> m_opener;
};
