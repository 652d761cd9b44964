#pragma once

#include <stdexcept>

// An action that needs a signed-in account was asked for while nobody is signed in.
class UserNotLoggedInException : public std::runtime_error {
 public:
  UserNotLoggedInException() : std::runtime_error("UserNotLoggedInException") {}
};
