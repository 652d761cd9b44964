#pragma once

#include <QCoro/QCoroTask>
#include <QStringList>
#include <memory>

class LiveSessionsChangeNotifier;
class LiveSessionsTracker;
class RegisteredLiveSessionsRepository;

// Takes one registration for a session back; the shared store and the analytics follow.
class UnregisterFromSessionUseCase {
 public:
  UnregisterFromSessionUseCase(std::shared_ptr<RegisteredLiveSessionsRepository> repository,
       std::shared_ptr<LiveSessionsChangeNotifier> notifier,
       std::shared_ptr<LiveSessionsTracker> tracker);

  QCoro::Task<QStringList> execute(QString id);

 private:
  std::shared_ptr<RegisteredLiveSessionsRepository> m_repository;
  std::shared_ptr<LiveSessionsChangeNotifier> m_notifier;
  std::shared_ptr<LiveSessionsTracker> m_tracker;
};
