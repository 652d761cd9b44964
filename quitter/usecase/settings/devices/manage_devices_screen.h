#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QWidget>
#include <memory>
#include <optional>

#include "common/infrastructure/sessions/model/active_session.h"

class LoadActiveSessionsUseCase;
class LogoutAllSessionsExceptCurrentOneUseCase;
class LogoutSessionByIdUseCase;
class PullToRefresh;
class QStackedWidget;
class QVBoxLayout;

// The devices the account is signed in on: this one and the new ones marked, each can be signed
// out, all others at once, or this device. Without an account it invites to sign in.
class ManageDevicesScreen : public QWidget {
  Q_OBJECT
 public:
  ManageDevicesScreen(std::shared_ptr<LoadActiveSessionsUseCase> load,
                      std::shared_ptr<LogoutSessionByIdUseCase> logoutById,
                      std::shared_ptr<LogoutAllSessionsExceptCurrentOneUseCase> logoutOthers,
                      QWidget* parent = nullptr);

  bool isBusy() const { return m_busy; }

 private:
  void rebuild();
  QWidget* buildSignedOut();
  QWidget* buildList();
  QCoro::Task<> loadSessions();
  QCoro::Task<> showLogoutConfirmDialog(ActiveSession session);
  QCoro::Task<> logoutSession(ActiveSession session);
  QCoro::Task<> showLogoutFromAllSessionsConfirmDialog();
  QCoro::Task<> logoutFromAllDevices();
  QCoro::Task<> logoutFromCurrentDevice();
  QCoro::Task<> openSignIn();
  void setBusy(bool busy);

  std::shared_ptr<LoadActiveSessionsUseCase> m_load;
  std::shared_ptr<LogoutSessionByIdUseCase> m_logoutById;
  std::shared_ptr<LogoutAllSessionsExceptCurrentOneUseCase> m_logoutOthers;
  std::optional<QList<ActiveSession>> m_sessions;
  bool m_busy = false;
  QVBoxLayout* m_body;
  QWidget* m_content = nullptr;
  QWidget* m_busyCover = nullptr;
};
