#pragma once

#include <QObject>
#include <QCoro/QCoroTask>
#include <functional>

#include "common/navigation/app_navigator.h"
#include "platform/social_sign_in.h"

class QWidget;

// Opens the screens behind a sign-in screen's entries over `context`, one at a time (a second
// press while one is opening is ignored), and hands on the ending of each that closes with
// "done".
class SignInEntryOpener : public QObject {
  Q_OBJECT
 public:
  using OnDone = std::function<void(const NavigationResult& done)>;

  SignInEntryOpener(QWidget* context, OnDone onDone);

  void openProvider(SocialSignIn::Provider provider);
  // A screen of the route table, without arguments.
  void openScreen(const QString& screenClass);

 private:
  using Open = std::function<QCoro::Task<AppNavigator::MaybeResult>()>;

  void start(Open open);
  QCoro::Task<> run(Open open);

  QWidget* m_context;
  OnDone m_onDone;
  bool m_opening = false;
};
