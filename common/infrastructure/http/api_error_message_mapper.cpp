#include "common/infrastructure/http/api_error_message_mapper.h"

#include <typeinfo>

#include "common/generated/app_localizations.h"
#include "common/infrastructure/http/api_exceptions.h"
#include "common/infrastructure/http/offline_exception.h"

namespace {
template <class Failure>
bool is(const std::exception& failure) {
  return typeid(failure) == typeid(Failure);
}
}  // namespace

ApiErrorMessageMapper::ApiErrorMessageMapper(const AppLocalizations& localizations)
    : m_localizations(localizations) {}

ApiErrorMessageMapper ApiErrorMessageMapper::of(const QWidget* widget) {
  if (const AppLocalizations* inScope = AppLocalizations::of(widget)) {
    return ApiErrorMessageMapper(*inScope);
  }
  static const auto english = lookupAppLocalizations(Locale{"en", {}, {}});
  return ApiErrorMessageMapper(*english);
}

QString ApiErrorMessageMapper::getTitleForException(const std::exception& failure) const {
  if (is<UserNotActivatedException>(failure)) return m_localizations.validate();
  return m_localizations.error_unknown();
}

QString ApiErrorMessageMapper::getBodyForException(const std::exception& failure) const {
  const AppLocalizations& l = m_localizations;
  if (is<WrongCredentialsException>(failure)) return l.error_wrong_password();
  if (is<OfflineException>(failure)) return l.error_no_connection();
  if (is<NickExistingException>(failure)) return l.error_nick_existing();
  if (is<EmailExistingException>(failure)) return l.error_email_existing();
  if (is<UserNotActivatedException>(failure)) return l.error_user_not_validated();
  if (is<UnknownUserException>(failure)) return l.error_email_unknown();
  if (is<EmailDomainNotWhitelistedException>(failure)) {
    return l.error_email_domain_not_whitelisted_body();
  }
  if (is<NickCannotBeChangedException>(failure)) return l.choose_nick_cannot_be_changed();
  return l.error_unknown();
}
