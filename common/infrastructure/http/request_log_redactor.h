#pragma once

#include <QString>
#include <exception>

#include "common/infrastructure/http/request_parameters.h"

class QUrl;

// Makes failure texts safe to log: the values of secret request parameters (passwords, tokens,
// session ids, codes) are replaced by "***"; the keys stay.
class RequestLogRedactor {
 public:
  static constexpr const char* kMask = "***";

  QString error(const std::exception& failure) const;
  QUrl uri(const QUrl& address) const;
  RequestParameters params(const RequestParameters& parameters) const;

 private:
  static bool isSecret(const QString& key);
};
