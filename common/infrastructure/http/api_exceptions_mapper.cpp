#include "common/infrastructure/http/api_exceptions_mapper.h"

#include <QDebug>

#include "common/common_log.h"
#include "common/infrastructure/http/api_exceptions.h"

std::exception_ptr ApiExceptionsMapper::getExceptionByApiCode(qint64 code) const {
  qCDebug(lcHttp).noquote() << "Getting exception by code: " + QString::number(code);
  switch (code) {
    case -5: return std::make_exception_ptr(MissingParamException());
    case -10: return std::make_exception_ptr(WrongCredentialsException());
    case -12: return std::make_exception_ptr(MissingUserException());
    case -14: return std::make_exception_ptr(UserNotActivatedException());
    case -22: return std::make_exception_ptr(UnknownUserException());
    case -28: return std::make_exception_ptr(EmailExistingException());
    case -27: return std::make_exception_ptr(NickExistingException());
    case -40: return std::make_exception_ptr(UserBannedException());
    case -42: return std::make_exception_ptr(EmailDomainNotWhitelistedException());
    case -43: return std::make_exception_ptr(NickCannotBeChangedException());
    case -44: return std::make_exception_ptr(UserHasNoNickException());
    default:
      qCDebug(lcHttp).noquote() << "Unknown api code: " + QString::number(code);
      return std::make_exception_ptr(UnknownApiException());
  }
}
