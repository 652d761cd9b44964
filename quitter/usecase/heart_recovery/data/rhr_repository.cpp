/*
 * Chooses the health store by platform and forwards calls to it, answering with fixed values when
 * there is none. Samples also pass through the mapper on their way out.
 */
#include "quitter/usecase/heart_recovery/data/rhr_repository.h"

#include "common/infrastructure/platform/platform_wrapper.h"

std::optional<ChannelRhrDataSource> rhrDataSourceFor(const PlatformWrapper& platform) {
  if (platform.isIOS()) return ChannelRhrDataSource(RhrProvider::appleHealth);
  if (platform.isAndroid()) return ChannelRhrDataSource(RhrProvider::healthConnect);
  return std::nullopt;
}

RhrRepository::RhrRepository(std::optional<ChannelRhrDataSource> dataSource,
                             RhrDataSourceMapper mapper)
    : m_dataSource(std::move(dataSource)), m_mapper(mapper) {}

// The fallback is only a placeholder value; hasDataSource() tells whether a store really exists.
RhrProvider RhrRepository::provider() const {
  return m_dataSource ? m_dataSource->provider() : RhrProvider::appleHealth;
}

QCoro::Task<RhrProviderAvailability> RhrRepository::checkAvailability() const {
  if (!m_dataSource) co_return RhrProviderAvailability::unavailable;
  co_return co_await m_dataSource->checkAvailability();
}

QCoro::Task<RhrAuthorizationStatus> RhrRepository::checkAuthorizationStatus() const {
  if (!m_dataSource) co_return RhrAuthorizationStatus::unavailable;
  co_return co_await m_dataSource->checkAuthorizationStatus();
}

// As with the two checks above, an exception from the data source reaches the caller; only
// readSamples catches.
QCoro::Task<RhrAuthorizationStatus> RhrRepository::requestAuthorization() const {
  if (!m_dataSource) co_return RhrAuthorizationStatus::unavailable;
  co_return co_await m_dataSource->requestAuthorization();
}

QCoro::Task<QList<RestingHeartRateSample>> RhrRepository::readSamples(QDateTime from,
                                                                      QDateTime to) const {
  if (!m_dataSource) co_return QList<RestingHeartRateSample>();
  try {
    const QList<PlatformRhrSample> samples = co_await m_dataSource->readSamples(from, to);
    // The mapper applies the same bounds again, so a reading outside them is dropped even if the
    // source returns it. The try block covers the mapping as well as the read.
    co_return m_mapper.mapSamples(samples, from, to);
  } catch (...) {
    // The readings are a bonus: a failed read shows as no readings.
  }
  co_return QList<RestingHeartRateSample>();
}

QCoro::Task<> RhrRepository::installProvider() const {
  if (m_dataSource) co_await m_dataSource->installProvider();
}

// Callers must test for null before connecting to the stream.
RhrChangeStream* RhrRepository::watchChanges() const {
  return m_dataSource ? m_dataSource->changes() : nullptr;
}
