#pragma once

#include <stdexcept>

// The back end's result codes: a 200 reply whose body is a non-zero integer. Each code has its
// own type; ApiException is only their common base.
class ApiException : public std::runtime_error {
 protected:
  explicit ApiException(const char* name) : std::runtime_error(name) {}
};

class MissingParamException : public ApiException {
 public:
  MissingParamException() : ApiException("MissingParamException") {}
};

class WrongCredentialsException : public ApiException {
 public:
  WrongCredentialsException() : ApiException("WrongCredentialsException") {}
};

class MissingUserException : public ApiException {
 public:
  MissingUserException() : ApiException("MissingUserException") {}
};

class UserNotActivatedException : public ApiException {
 public:
  UserNotActivatedException() : ApiException("UserNotActivatedException") {}
};

class UnknownUserException : public ApiException {
 public:
  UnknownUserException() : ApiException("UnknownUserException") {}
};

class NickExistingException : public ApiException {
 public:
  NickExistingException() : ApiException("NickExistingException") {}
};

class EmailExistingException : public ApiException {
 public:
  EmailExistingException() : ApiException("EmailExistingException") {}
};

class UserBannedException : public ApiException {
 public:
  UserBannedException() : ApiException("UserBannedException") {}
};

class EmailDomainNotWhitelistedException : public ApiException {
 public:
  EmailDomainNotWhitelistedException() : ApiException("EmailDomainNotWhitelistedException") {}
};

class NickCannotBeChangedException : public ApiException {
 public:
  NickCannotBeChangedException() : ApiException("NickCannotBeChangedException") {}
};

class UserHasNoNickException : public ApiException {
 public:
  UserHasNoNickException() : ApiException("UserHasNoNickException") {}
};

// Any other result code; also a reply that a request class cannot use.
class UnknownApiException : public ApiException {
 public:
  UnknownApiException() : ApiException("UnknownApiException") {}
};
