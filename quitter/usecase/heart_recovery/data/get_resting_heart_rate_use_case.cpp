/*
 * Gathers the heart-recovery data in three awaited steps: availability, authorization, then the
 * readings. If either check gives anything but the needed answer, the run ends early with a result
 * that has no records but still carries the status and the windows. Otherwise the readings are
 * reduced to daily records.
 */
#include "quitter/usecase/heart_recovery/data/get_resting_heart_rate_use_case.h"

#include "platform/time_provider.h"
#include "quitter/usecase/heart_recovery/data/rhr_day_normalizer.h"
#include "quitter/usecase/heart_recovery/data/rhr_repository.h"

GetRestingHeartRateUseCase::GetRestingHeartRateUseCase(std::shared_ptr<RhrRepository> repository,
                                                       std::shared_ptr<TimeProvider> timeProvider)
    : m_repository(std::move(repository)), m_timeProvider(std::move(timeProvider)) {}

QCoro::Task<RestingHeartRateData> GetRestingHeartRateUseCase::launch(QDate quitDate) const {
  const QDate today = m_timeProvider->now().toLocalTime().date();
  const RhrComparisonWindows windows(quitDate, today);
  const RhrProviderAvailability availability = co_await m_repository->checkAvailability();
  if (availability != RhrProviderAvailability::available) {
    // Authorization has not been asked at this point and is reported as unavailable.
    co_return RestingHeartRateData::unavailable(RhrAuthorizationStatus::unavailable, availability,
                                                windows);
  }
  const RhrAuthorizationStatus authorization = co_await m_repository->checkAuthorizationStatus();
  if (authorization != RhrAuthorizationStatus::authorized) {
    co_return RestingHeartRateData::unavailable(authorization, availability, windows);
  }
  // Both ends are local midnights. With today 20 June and a past quit day the span ends at 21 June
  // 00:00, so it covers all of today.
  const QDateTime from(RhrComparisonWindows::historyStart(), QTime(0, 0));
  const QDateTime to(windows.readEnd(), QTime(0, 0));
  const QList<RestingHeartRateSample> samples = co_await m_repository->readSamples(from, to);
  co_return RestingHeartRateData(availability, authorization,
                                 RhrDayNormalizer().normalizeAll(samples), windows);
}
