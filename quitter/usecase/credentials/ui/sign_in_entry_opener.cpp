/*
 * Runs one sign-in entry at a time. The public methods wrap a push in a function, start() drops it
 * while another is open, and run() awaits it and reports a done ending.
 */
#include "quitter/usecase/credentials/ui/sign_in_entry_opener.h"

#include <QPointer>
#include <QWidget>

#include "platform/detached_task.h"
#include "quitter/router/app_screens.h"
#include "quitter/usecase/credentials/ui/social_login_providers.h"

SignInEntryOpener::SignInEntryOpener(QWidget* context, OnDone onDone)
    : QObject(context), m_context(context), m_onDone(std::move(onDone)) {}

void SignInEntryOpener::openProvider(SocialSignIn::Provider provider) {
  start([this, provider] { return SocialLoginProviders::openLoginScreen(m_context, provider); });
}

void SignInEntryOpener::openScreen(const QString& screenClass) {
  start([this, screenClass] {
    return AppNavigator(m_context).push(AppScreens::create({screenClass, {}}, screenClass));
  });
}

void SignInEntryOpener::start(Open open) {
  if (m_opening) return;
  runDetached(run(std::move(open)), QStringLiteral("A sign-in entry failed"));
}

QCoro::Task<> SignInEntryOpener::run(Open open) {
  // The opener goes with its screen, which may close while the entry is open.
  QPointer<SignInEntryOpener> self(this);
  // A QCoro task runs at once up to its first suspension, so the flag is already set when start()
  // returns and a second press finds it.
  m_opening = true;
  const AppNavigator::MaybeResult ended = co_await open();
  if (!self) co_return;
  m_opening = false;
  // An entry that was left or cancelled is not reported.
  if (ended && ended->isDone()) m_onDone(*ended);
}

#include "moc_sign_in_entry_opener.cpp"
