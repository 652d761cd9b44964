#pragma once

#include <QCoro/QCoroTask>
#include <QString>

// The foundation as a contact: its name and published number, saved through the platform's
// add-to-contacts form.
class SsbContacts {
 public:
  // International form; empty when the build names none.
  static QString foundationPhone();

  // Opens the form pre-filled with "StopBewust" and the number, then counts it.
  static QCoro::Task<> addSsbToContacts(QString phone = foundationPhone());
};
