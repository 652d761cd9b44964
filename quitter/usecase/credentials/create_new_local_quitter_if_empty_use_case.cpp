#include "quitter/usecase/credentials/create_new_local_quitter_if_empty_use_case.h"

#include "platform/time_provider.h"
#include "quitter/data/current_quitter.h"
#include "quitter/data/quitter.h"
#include "quitter/data/quitter_database.h"

CreateNewLocalQuitterIfEmptyUseCase::CreateNewLocalQuitterIfEmptyUseCase(
    std::shared_ptr<QuitterDatabase> quitterDatabase, std::shared_ptr<TimeProvider> clock)
    : m_quitterDatabase(std::move(quitterDatabase)), m_clock(std::move(clock)) {}

QCoro::Task<> CreateNewLocalQuitterIfEmptyUseCase::launch() const {
  if (currentQuitter()) co_return;
  co_await m_quitterDatabase->saveQuitter(Quitter(m_clock->now(), 10, 5, 5.0, std::nullopt));
}
