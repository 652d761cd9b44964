#pragma once

#include <QCoro/QCoroTask>
#include <QDate>
#include <QObject>
#include <memory>
#include <optional>

#include "quitter/usecase/heart_recovery/data/resting_heart_rate_data.h"
#include "quitter/usecase/heart_recovery/data/rhr_provider.h"

class GetRestingHeartRateUseCase;
class RhrRepository;
class SyncHealthSamplesUseCase;

// The loading state that the heart-recovery screen and card share: at most one load at a
// time, requests meanwhile collapse into one follow-up load; a load follows every change the
// store reports and every return to the foreground.
class HeartRecoveryLoader : public QObject {
  Q_OBJECT
 public:
  HeartRecoveryLoader(QDate quitDate, QObject* parent);

  // Subscribes to the store's changes and to the app's return to the foreground, then loads.
  void start();
  // `authorize` first shows the platform's permission prompt.
  void reload(bool authorize = false);

  const std::optional<RestingHeartRateData>& data() const { return m_data; }
  bool loading() const { return m_loading; }
  RhrProvider provider() const;

  // The connect button works: not while loading, not when the store is unavailable.
  bool canConnect() const;
  // Opens the provider's installer when it needs an update, else asks for access and loads.
  void connectPressed();

 signals:
  // After every change of `data` or `loading`.
  void changed();
  // A load finished with `data`.
  void loaded(const RestingHeartRateData& data);

 private:
  QCoro::Task<> load(bool authorize);

  QDate m_quitDate;
  std::shared_ptr<RhrRepository> m_repository;
  std::shared_ptr<GetRestingHeartRateUseCase> m_useCase;
  std::shared_ptr<SyncHealthSamplesUseCase> m_sync;
  std::optional<RestingHeartRateData> m_data;
  bool m_loading = false;
  bool m_reloadPending = false;
};
