#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

class QWidget;

// What the screen frame needs from the app shell: the signed-in account's nick, the lists of
// privileged nicks, and the two screens of other features it opens. The app shell registers
// one; while none is registered nobody counts as signed in.
class ScaffoldServices : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  virtual std::optional<QString> signedInNick() const = 0;
  virtual bool shouldShowDebugScreen(const QString& nick) const = 0;
  virtual bool isChatAdmin(const QString& nick) const = 0;

  // The developer menu, shown as the frame's end drawer.
  virtual QWidget* createDebugDrawer() const = 0;
  // The screen offering the ways to sign in or sign up.
  virtual QWidget* createLoginLandingScreen() const = 0;

  // The registered services, or null.
  static std::shared_ptr<ScaffoldServices> registered();

 signals:
  // Sign-in, sign-out or any change of the stored credentials.
  void credentialsChanged();
};
