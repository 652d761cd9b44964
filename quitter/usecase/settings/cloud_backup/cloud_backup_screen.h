#pragma once

#include <QWidget>

class QVBoxLayout;

// The online backup of the quit data: what the account keeps, with a way to restore it, while
// an account is signed in; the invitation to sign in otherwise. Follows sign-in and sign-out.
class CloudBackupScreen : public QWidget {
  Q_OBJECT
 public:
  explicit CloudBackupScreen(QWidget* parent = nullptr);

 private:
  void showForSession();

  QVBoxLayout* m_body;
  bool m_signedIn = false;
  QWidget* m_shown = nullptr;
};
