#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <optional>

#include "quitter/usecase/community/api/language.h"

// The chat room the user is in, whose code every chat request names. Loaded at start-up; stored
// under "room" only when the user or the app switches rooms. The community feature registers
// the one.
class SelectedLanguageDatabase : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  // Once: the stored room, else the room of the locale; notifies.
  virtual QCoro::Task<> fetchLanguage() = 0;
  // Before a room is selected: a non-fatal crash record, then std::logic_error.
  virtual Language selectedLanguage() const = 0;
  virtual bool hasSelectedLanguage() const = 0;
  // Selects, notifies, then stores (not waited for).
  virtual void selectLanguage(const Language& language) = 0;
  // The room of the app's language and the device's country.
  virtual Language defaultLanguage() const = 0;

 signals:
  void changed();
};
