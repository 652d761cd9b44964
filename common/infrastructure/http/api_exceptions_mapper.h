#pragma once

#include <QtGlobal>
#include <exception>

// The failure that stands for a back-end result code.
class ApiExceptionsMapper {
 public:
  // Returns the failure without raising it; an unknown code gives UnknownApiException.
  std::exception_ptr getExceptionByApiCode(qint64 code) const;
};
