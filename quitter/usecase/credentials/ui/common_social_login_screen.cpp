#include "quitter/usecase/credentials/ui/common_social_login_screen.h"

#include <QPainter>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/infrastructure/http/api_error_message_mapper.h"
#include "common/infrastructure/http/connectivity_checker.h"
#include "common/navigation/app_navigator.h"
#include "common/widget/app_texts.h"
#include "common/widget/circular_progress_indicator.h"
#include "common/widget/dialogs/error_dialog.h"
#include "common/widget/dialogs/offline_dialog.h"
#include "platform/detached_task.h"
#include "quitter/router/app_screens.h"
#include "quitter/router/screen_names.h"
#include "quitter/usecase/credentials/ui/social_login_button.h"

using namespace std::chrono_literals;

namespace {

// What the flow does once the provider and the back end have answered.
enum class SocialLoginNext { close, leave, signUp, showError };

}  // namespace

CommonSocialLoginScreen::CommonSocialLoginScreen(SocialSignIn::Provider provider,
                                                 std::shared_ptr<Scheduler> scheduler,
                                                 QWidget* parent)
    : QWidget(parent), m_provider(provider), m_scheduler(std::move(scheduler)) {
  setFocusPolicy(Qt::StrongFocus);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(24, 0, 24, 100);
  column->setSpacing(0);
  column->addStretch(1);
  column->addWidget(new SocialLoginButton(provider, this));
  auto* progressBox = new QWidget(this);
  progressBox->setObjectName("social_login_progress_box");
  auto* progressLayout = new QVBoxLayout(progressBox);
  progressLayout->setContentsMargins(16, 16, 16, 16);
  m_progress = new CircularProgressIndicator(4.0, QColor(Qt::white), progressBox);
  m_progress->setObjectName("social_login_progress");
  m_progress->setFixedSize(40, 40);
  m_progress->setVisible(false);
  progressLayout->addWidget(m_progress, 0, Qt::AlignHCenter);
  // The box keeps its height while the indicator is hidden.
  progressBox->setFixedHeight(40 + 2 * 16);
  column->addWidget(progressBox);
  column->addStretch(1);
}

CommonSocialLoginScreen::~CommonSocialLoginScreen() {
  if (m_start) m_scheduler->cancel(*m_start);
}

void CommonSocialLoginScreen::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The page takes the keyboard, so that a back key reaches it.
  setFocus();
  if (m_started) return;
  m_started = true;
  startAfterOneSecond();
}

void CommonSocialLoginScreen::paintEvent(QPaintEvent*) {
  QPainter(this).fillRect(rect(), SocialLoginButton::colorOf(m_provider));
}

void CommonSocialLoginScreen::startAfterOneSecond() {
  if (m_left) return;
  if (m_start) m_scheduler->cancel(*m_start);
  QPointer<CommonSocialLoginScreen> self(this);
  m_start = m_scheduler->schedule(1s, [self] {
    if (!self) return;
    self->m_start.reset();
    runDetached(run(self), "The sign-in with a provider failed");
  });
}

void CommonSocialLoginScreen::setBusy(bool busy) {
  m_busy = busy;
  m_progress->setVisible(busy);
}

void CommonSocialLoginScreen::leave() {
  if (m_left) return;
  m_left = true;
  setBusy(false);
  AppNavigator(this).pop(std::nullopt);
}

QCoro::Task<> CommonSocialLoginScreen::run(QPointer<CommonSocialLoginScreen> screen) {
  const auto gone = [&screen] { return !screen || screen->m_left; };
  if (gone()) co_return;
  screen->setBusy(true);
  const bool online = co_await ConnectivityChecker().checkConnectivity();
  if (gone()) co_return;
  if (!online) {
    const OfflineDialog offline(screen, [screen] {
      if (screen) screen->startAfterOneSecond();
    });
    const std::optional<NavigationResult> closed = co_await offline.show();
    if (gone()) co_return;
    if (!closed || !closed->isDone()) screen->leave();
    co_return;
  }

  std::optional<LoginUseCaseResult> result;
  std::exception_ptr error;
  try {
    QCoro::Task<LoginUseCaseResult> signingIn = screen->signIn();
    result = co_await std::move(signingIn);
  } catch (...) {
    error = std::current_exception();
  }
  if (gone()) co_return;

  SocialLoginNext next = SocialLoginNext::close;
  std::optional<SocialCredentials> signUpWith;
  QString errorBody;
  if (error) {
    try {
      std::rethrow_exception(error);
    } catch (const SocialLoginLeft&) {
      next = SocialLoginNext::leave;
    } catch (const SocialSignUpNeeded& needed) {
      next = SocialLoginNext::signUp;
      signUpWith = needed.credentials;
    } catch (const std::exception& failure) {
      next = SocialLoginNext::showError;
      errorBody = ApiErrorMessageMapper::of(screen).getBodyForException(failure);
    } catch (...) {
      next = SocialLoginNext::showError;
      errorBody = appTexts(screen).error_unknown();
    }
  }

  switch (next) {
    case SocialLoginNext::close:
      screen->setBusy(false);
      AppNavigator(screen).popDone(QVariant::fromValue(result->quitter));
      break;
    case SocialLoginNext::leave:
      screen->leave();
      break;
    case SocialLoginNext::signUp: {
      QWidget* signUp = AppScreens::create(
          {ScreenNames::kSocialSignUp, {{"credentials", QVariant::fromValue(*signUpWith)}}},
          QStringLiteral("/social-sign-up"));
      AppNavigator navigator(screen);
      co_await navigator.pushAndReturnTheResult(signUp);
      break;
    }
    case SocialLoginNext::showError: {
      const ErrorDialog dialog(screen, appTexts(screen).globals_error(), errorBody, std::nullopt,
                               [screen] {
                                 if (screen) screen->startAfterOneSecond();
                               });
      const std::optional<NavigationResult> closed = co_await dialog.show();
      if (gone()) co_return;
      if (!closed || !closed->isDone()) screen->leave();
      break;
    }
  }
}

#include "moc_common_social_login_screen.cpp"
