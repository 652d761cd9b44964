#pragma once

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QList>
#include <optional>

#include "quitter/usecase/heart_recovery/data/channel_rhr_data_source.h"
#include "quitter/usecase/heart_recovery/data/resting_heart_rate_record.h"
#include "quitter/usecase/heart_recovery/data/rhr_data_source_mapper.h"

class PlatformWrapper;

// The health store's data source for a platform: none where the platform has no health store.
std::optional<ChannelRhrDataSource> rhrDataSourceFor(const PlatformWrapper& platform);

// The heart-recovery data as the views need them; without a data source everything is
// unavailable and empty.
class RhrRepository {
 public:
  RhrRepository(std::optional<ChannelRhrDataSource> dataSource, RhrDataSourceMapper mapper);

  bool hasDataSource() const { return m_dataSource.has_value(); }
  // The data source's provider; Apple Health when there is none.
  RhrProvider provider() const;

  QCoro::Task<RhrProviderAvailability> checkAvailability() const;
  QCoro::Task<RhrAuthorizationStatus> checkAuthorizationStatus() const;
  QCoro::Task<RhrAuthorizationStatus> requestAuthorization() const;
  // Never fails: a failed read gives no samples.
  QCoro::Task<QList<RestingHeartRateSample>> readSamples(QDateTime from, QDateTime to) const;
  QCoro::Task<> installProvider() const;
  // None without a data source (a stream that never sends).
  RhrChangeStream* watchChanges() const;

 private:
  std::optional<ChannelRhrDataSource> m_dataSource;
  RhrDataSourceMapper m_mapper;
};
