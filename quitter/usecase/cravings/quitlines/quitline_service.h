#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace Quitlines {

struct PhoneNumber {
  // As displayed: may hold spaces and dashes.
  QString number;
  bool tollFree = false;
  // The organisation behind the number.
  std::optional<QString> note;
};

struct Website {
  std::optional<QString> title;
  // An absolute https address.
  QString address;
};

struct SmsService {
  QString number;
  // A keyword that subscribes to the service.
  std::optional<QString> body;
};

struct CustomService {
  // Names the analytics event.
  QString identifier;
  QString name;
  std::function<QString(const QWidget* context)> description;
  std::function<QString(const QWidget* context)> actionLabel;
  std::function<QWidget*()> createScreen;
};

// The smoking-cessation services of one country.
struct Service {
  QString englishName;
  // ISO 3166-1 alpha-2, upper case.
  QString countryCode;
  // The file name of the country's flag image.
  QString flag;
  QList<PhoneNumber> phoneNumbers;
  QList<Website> websites;
  std::optional<SmsService> smsService;
  std::optional<CustomService> customService;
};

}  // namespace Quitlines
