/*
 * Carries the store's state, the daily records and the windows together, so that a view can tell
 * missing access from missing readings. The day counts are derived from the records on demand.
 */
#pragma once

#include <QList>

#include "quitter/usecase/heart_recovery/data/resting_heart_rate_record.h"
#include "quitter/usecase/heart_recovery/data/rhr_comparison_windows.h"
#include "quitter/usecase/heart_recovery/data/rhr_status.h"

// What the heart-recovery views show: the store's state, one record per day (oldest first) and
// the comparison windows.
class RestingHeartRateData {
 public:
  RestingHeartRateData(RhrProviderAvailability availability, RhrAuthorizationStatus authorization,
                       QList<RestingHeartRateRecord> records, RhrComparisonWindows windows);
  // Takes the authorization first, the other way round from the constructor.
  static RestingHeartRateData unavailable(RhrAuthorizationStatus authorization,
                                          RhrProviderAvailability availability,
                                          RhrComparisonWindows windows);

  RhrProviderAvailability availability() const { return m_availability; }
  RhrAuthorizationStatus authorization() const { return m_authorization; }
  // The reference is valid only as long as this object lives, so don't keep one taken from a
  // temporary.
  const QList<RestingHeartRateRecord>& records() const { return m_records; }
  const RhrComparisonWindows& windows() const { return m_windows; }

  QList<RestingHeartRateRecord> beforeQuit() const;
  QList<RestingHeartRateRecord> recent() const;
  qsizetype beforeQuitDays() const { return beforeQuit().size(); }
  qsizetype recentDays() const { return recent().size(); }
  // Counts records as days, which holds only with one record per day. Three are enough, and they
  // need not be consecutive.
  bool hasEnoughBeforeQuitDays() const { return beforeQuitDays() >= 3; }
  bool hasEnoughRecentDays() const { return recentDays() >= 3; }
  // The records of both windows come from more than one source (app and device).
  bool sourceChangedWithinComparisonPeriod() const;

 private:
  QList<RestingHeartRateRecord> within(const RhrPeriod& period) const;

  RhrProviderAvailability m_availability;
  RhrAuthorizationStatus m_authorization;
  // Stored as given: the constructor neither sorts nor removes duplicates, so the caller has to
  // deliver them in order.
  QList<RestingHeartRateRecord> m_records;
  RhrComparisonWindows m_windows;
};
