#include "common/infrastructure/http/http_status_checker.h"

#include "common/infrastructure/http/http_status_exception.h"

void HttpStatusChecker::check(int statusCode) const {
  if (statusCode < 200 || statusCode >= 300) throw HttpStatusException(statusCode);
}
