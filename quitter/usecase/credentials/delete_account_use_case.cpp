#include "quitter/usecase/credentials/delete_account_use_case.h"

#include "common/infrastructure/http/offline_exception.h"
#include "quitter/usecase/credentials/data/delete_account_api_call.h"
#include "quitter/usecase/credentials/logout_use_case.h"
#include "quitter/widgets/slow_future.h"

DeleteAccountUseCase::DeleteAccountUseCase(std::shared_ptr<DeleteAccountApiCall> apiCall,
                                           std::shared_ptr<LogoutUseCase> logout)
    : m_apiCall(std::move(apiCall)), m_logout(std::move(logout)) {}

QCoro::Task<> DeleteAccountUseCase::launch(std::optional<QString> password) const {
  bool refused = false;
  try {
    QCoro::Task<> deleting = slowFuture(m_apiCall->launch(std::move(password)));
    co_await std::move(deleting);
  } catch (const OfflineException&) {
    throw;
  } catch (...) {
    refused = true;
  }
  if (refused) {
    co_await shortDelay();
    throw PasswordNeededException();
  }
  co_await m_logout->launch(false);
}
