#pragma once

class QString;

// A reply body that is nothing but a non-zero integer is a result code: it fails with the
// failure of that code. Any other body (0 included) is a normal reply.
class ApiResponseChecker {
 public:
  void check(const QString& body) const;
};
