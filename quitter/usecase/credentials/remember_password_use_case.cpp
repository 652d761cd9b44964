#include "quitter/usecase/credentials/remember_password_use_case.h"

#include "common/infrastructure/locale/current_locale.h"
#include "quitter/usecase/credentials/data/remember_password_api_call.h"
#include "quitter/widgets/slow_future.h"

RememberPasswordUseCase::RememberPasswordUseCase(std::shared_ptr<RememberPasswordApiCall> apiCall)
    : m_apiCall(std::move(apiCall)) {}

QCoro::Task<> RememberPasswordUseCase::launch(QString email) const {
  const QString locale = CurrentLocale().getAppLocaleCode();
  QCoro::Task<> sending = slowFuture(m_apiCall->launch(email.trimmed(), locale));
  co_await std::move(sending);
}
