#pragma once

#include <QCoro/QCoroTask>
#include <functional>

class QWidget;

// The account's ways out that other features offer, registered by the account feature: the
// sign-out dialog (asks first) and the sign-out itself.
class AccountSignOut {
 public:
  using ShowDialog = std::function<QCoro::Task<>(QWidget* context)>;
  using SignOut = std::function<QCoro::Task<>()>;

  AccountSignOut(ShowDialog showDialog, SignOut signOut)
      : m_showDialog(std::move(showDialog)), m_signOut(std::move(signOut)) {}

  // Completes when the dialog has closed.
  QCoro::Task<> showDialog(QWidget* context) const { return m_showDialog(context); }
  // Ends the session on the back end and forgets the account here; failures reach the caller and
  // leave the account signed in.
  QCoro::Task<> signOut() const { return m_signOut(); }

 private:
  ShowDialog m_showDialog;
  SignOut m_signOut;
};
