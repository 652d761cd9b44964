#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>

class BusyButtons;
class Credentials;
class DeleteAccountUseCase;

// Deletes the signed-in account after the user confirms (by password when the session was opened
// with one); closes with "done" once it is gone.
class DeleteAccountScreen : public QWidget {
  Q_OBJECT
 public:
  // `session`: the account being deleted; its nick is named on the screen, and whether its
  // password is known decides what is asked first.
  DeleteAccountScreen(std::shared_ptr<DeleteAccountUseCase> deleteAccount,
                      const std::optional<Credentials>& session, QWidget* parent = nullptr);

 private:
  QCoro::Task<> start();
  // Runs the deletion, asking for the password as long as the back end wants one.
  QCoro::Task<> request(std::optional<QString> password);

  std::shared_ptr<DeleteAccountUseCase> m_deleteAccount;
  bool m_isPasswordKnown;
  BusyButtons* m_buttons;
};
