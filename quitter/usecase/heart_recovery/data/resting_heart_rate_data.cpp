/*
 * Holds the result of one read and answers questions about it by filtering the daily records
 * through the comparison windows. The records and windows are set in the constructor, and each
 * question walks the whole list again, with no cached answers.
 */
#include "quitter/usecase/heart_recovery/data/resting_heart_rate_data.h"

#include <QSet>

RestingHeartRateData::RestingHeartRateData(RhrProviderAvailability availability,
                                           RhrAuthorizationStatus authorization,
                                           QList<RestingHeartRateRecord> records,
                                           RhrComparisonWindows windows)
    : m_availability(availability),
      m_authorization(authorization),
      m_records(std::move(records)),
      m_windows(windows) {}

RestingHeartRateData RestingHeartRateData::unavailable(RhrAuthorizationStatus authorization,
                                                       RhrProviderAvailability availability,
                                                       RhrComparisonWindows windows) {
  return RestingHeartRateData(availability, authorization, {}, windows);
}

QList<RestingHeartRateRecord> RestingHeartRateData::within(const RhrPeriod& period) const {
  QList<RestingHeartRateRecord> result;
  for (const RestingHeartRateRecord& record : m_records) {
    if (period.contains(record.day)) result.append(record);
  }
  return result;
}

QList<RestingHeartRateRecord> RestingHeartRateData::beforeQuit() const {
  return within(m_windows.beforeQuit());
}

QList<RestingHeartRateRecord> RestingHeartRateData::recent() const {
  return within(m_windows.recent());
}

bool RestingHeartRateData::sourceChangedWithinComparisonPeriod() const {
  QSet<QString> keys;
  const RhrPeriod before = m_windows.beforeQuit();
  const RhrPeriod recent = m_windows.recent();
  for (const RestingHeartRateRecord& record : m_records) {
    // The windows do not overlap but can leave a gap: with quit day 1 June and today 20 June,
    // recent starts on 7 June, so records of 1 to 6 June are skipped.
    if (!before.contains(record.day) && !recent.contains(record.day)) continue;
    const RhrSource& source = record.source();
    // Without a device id the source id stands in, so "app" alone gives "app#app" and with device
    // "watch" gives "app#watch", which counts as a change.
    keys.insert(source.id + '#' + source.deviceId.value_or(source.id));
  }
  return keys.size() > 1;
}
