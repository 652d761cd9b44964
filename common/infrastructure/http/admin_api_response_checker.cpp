#include "common/infrastructure/http/admin_api_response_checker.h"

#include <stdexcept>

void AdminApiResponseChecker::isOk() const {
  if (m_reply.trimmed().isEmpty()) throw std::runtime_error("Wrong api response");
}
