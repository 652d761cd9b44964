#pragma once

#include <QWidget>

// The backup screen without an account: why to sign in, and the way there.
class CloudBackupLoggedOutScreen : public QWidget {
  Q_OBJECT
 public:
  explicit CloudBackupLoggedOutScreen(QWidget* parent = nullptr);
};
