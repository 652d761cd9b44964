/*
 * Trims the name, awaits the request and returns the trimmed pair.
 */
#include "quitter/usecase/settings/account/save_name_use_case.h"

#include "quitter/usecase/settings/account/save_name_api_call.h"

SaveNameUseCase::SaveNameUseCase(std::shared_ptr<SaveNameApiCall> apiCall)
    : m_apiCall(std::move(apiCall)) {}

QCoro::Task<PersonName> SaveNameUseCase::launch(QString firstName, QString lastName) const {
  const PersonName name{firstName.trimmed(), lastName.trimmed()};
  // A failed request throws here, so no name is returned as saved.
  co_await m_apiCall->launch(name.firstName, name.lastName);
  co_return name;
}
