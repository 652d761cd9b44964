#pragma once

#include <QWidget>
#include <functional>

class AppLocalizations;

// For a user without an account: a card to save the progress with its sign-in button, a
// picture, and a second way to sign in under it.
class MyProfilePleaseSignIn : public QWidget {
  Q_OBJECT
 public:
  MyProfilePleaseSignIn(const AppLocalizations& texts, std::function<void()> onSignIn,
                        QWidget* parent = nullptr);
};
