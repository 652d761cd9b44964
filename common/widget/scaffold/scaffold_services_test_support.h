#pragma once

#include <QLabel>
#include <QStringList>

#include "common/widget/scaffold/scaffold_services.h"

// Scaffold services for widget tests: who is signed in and which nicks are privileged is set by
// the test; the screens are labelled placeholders.
class FakeScaffoldServices : public ScaffoldServices {
  Q_OBJECT
 public:
  std::optional<QString> signedInNick() const override { return nick; }
  bool shouldShowDebugScreen(const QString& n) const override { return developers.contains(n); }
  bool isChatAdmin(const QString& n) const override { return chatAdmins.contains(n); }
  QWidget* createDebugDrawer() const override {
    auto* drawer = new QLabel("Developer menu");
    drawer->setObjectName("debug_drawer");
    return drawer;
  }
  QWidget* createLoginLandingScreen() const override {
    auto* screen = new QLabel("Sign in");
    screen->setObjectName("login_landing_screen");
    return screen;
  }

  void signIn(const std::optional<QString>& who) {
    nick = who;
    emit credentialsChanged();
  }

  std::optional<QString> nick;
  QStringList developers;
  QStringList chatAdmins;
};
