/*
 * Declares the use case that brings the notifier in line with the stored registrations; launch
 * answers the ids directly, with no task to await.
 */
#pragma once

#include <QStringList>
#include <memory>

class LiveSessionsChangeNotifier;
class RegisteredLiveSessionsRepository;

// The ids registered for, into the shared store.
class GetSessionRegistrationsUseCase {
 public:
  GetSessionRegistrationsUseCase(std::shared_ptr<RegisteredLiveSessionsRepository> repository,
                                 std::shared_ptr<LiveSessionsChangeNotifier> notifier);

  QStringList launch();

 private:
  std::shared_ptr<RegisteredLiveSessionsRepository> m_repository;
  std::shared_ptr<LiveSessionsChangeNotifier> m_notifier;
};
