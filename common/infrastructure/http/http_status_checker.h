#pragma once

// Accepts a reply status in 200-299; any other fails with HttpStatusException.
class HttpStatusChecker {
 public:
  void check(int statusCode) const;
};
