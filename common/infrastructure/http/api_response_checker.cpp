#include "common/infrastructure/http/api_response_checker.h"

#include <QRegularExpression>
#include <QString>
#include <exception>

#include "common/infrastructure/http/api_exceptions_mapper.h"

void ApiResponseChecker::check(const QString& body) const {
  static const QRegularExpression integer("^[+-]?[0-9]+$");
  const QString trimmed = body.trimmed();
  if (!integer.match(trimmed).hasMatch()) return;
  bool ok = false;
  const qint64 code = trimmed.toLongLong(&ok);
  // Beyond 64 bits it cannot be a result code: a normal reply.
  if (!ok || code == 0) return;
  std::rethrow_exception(ApiExceptionsMapper().getExceptionByApiCode(code));
}
