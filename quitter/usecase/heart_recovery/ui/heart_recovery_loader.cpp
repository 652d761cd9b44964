#include "quitter/usecase/heart_recovery/ui/heart_recovery_loader.h"

#include <QGuiApplication>
#include <QPointer>
#include <exception>

#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "quitter/usecase/heart_recovery/data/get_resting_heart_rate_use_case.h"
#include "quitter/usecase/heart_recovery/data/rhr_change_stream.h"
#include "quitter/usecase/heart_recovery/data/rhr_repository.h"
#include "quitter/usecase/heart_recovery/data/sync_health_samples_use_case.h"

HeartRecoveryLoader::HeartRecoveryLoader(QDate quitDate, QObject* parent)
    : QObject(parent),
      m_quitDate(quitDate),
      m_repository(getIt<RhrRepository>()),
      m_useCase(getIt<GetRestingHeartRateUseCase>()),
      m_sync(getIt<SyncHealthSamplesUseCase>()) {}

void HeartRecoveryLoader::start() {
  if (RhrChangeStream* changes = m_repository->watchChanges()) {
    connect(changes, &RhrChangeStream::changed, this, [this] { reload(); });
  }
  connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
          [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive) reload();
          });
  reload();
}

RhrProvider HeartRecoveryLoader::provider() const { return m_repository->provider(); }

bool HeartRecoveryLoader::canConnect() const {
  return !m_loading && !(m_data && m_data->availability() == RhrProviderAvailability::unavailable);
}

void HeartRecoveryLoader::connectPressed() {
  if (!canConnect()) return;
  if (m_data && m_data->availability() == RhrProviderAvailability::updateRequired) {
    runDetached(m_repository->installProvider(), "Open the health provider's installer");
  } else {
    reload(true);
  }
}

void HeartRecoveryLoader::reload(bool authorize) {
  runDetached(load(authorize), "Load the resting heart rates");
}

QCoro::Task<> HeartRecoveryLoader::load(bool authorize) {
  if (m_loading) {
    m_reloadPending = true;
    co_return;
  }
  m_loading = true;
  emit changed();
  QPointer<HeartRecoveryLoader> self(this);
  // Kept here: the loader may go while the load runs.
  const std::shared_ptr<RhrRepository> repository = m_repository;
  const std::shared_ptr<GetRestingHeartRateUseCase> useCase = m_useCase;
  const std::shared_ptr<SyncHealthSamplesUseCase> sync = m_sync;
  const QDate quitDate = m_quitDate;
  std::exception_ptr failure;
  try {
    if (authorize) co_await repository->requestAuthorization();
    co_await sync->launch();
    RestingHeartRateData result = co_await useCase->launch(quitDate);
    if (self) {
      m_data = result;
      emit loaded(result);
      emit changed();
    }
  } catch (...) {
    failure = std::current_exception();
  }
  if (self) {
    m_loading = false;
    emit changed();
    if (m_reloadPending) {
      m_reloadPending = false;
      reload();
    }
  }
  // The app's uncaught-error reporting takes it from here.
  if (failure) std::rethrow_exception(failure);
}

#include "moc_heart_recovery_loader.cpp"
