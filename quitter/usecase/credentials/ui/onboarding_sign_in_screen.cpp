/*
 * Lets a first run continue with an existing account, starting from a column of provider buttons
 * and an e-mail login. A finished sign-in reaches signedIn(), which looks for quit data in the
 * result, stores them and picks the done content or the questionnaire. From the done content,
 * finish() checks whether the notification permission is still needed and then clears the stack
 * for the notification screen or the home screen. These steps are coroutines, so they check after
 * waiting that the screen still exists.
 */
#include "quitter/usecase/credentials/ui/onboarding_sign_in_screen.h"

#include <QGridLayout>
#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QtDebug>
#include <exception>

#include "common/generated/app_localizations.h"
#include "common/infrastructure/native/native_platform_notifier.h"
#include "common/infrastructure/permissions/notification_permission_handler.h"
#include "common/infrastructure/platform/platform_wrapper.h"
#include "common/navigation/app_navigator.h"
#include "common/theme/onboarding_theme.h"
#include "common/theme/onboarding_title.h"
#include "common/widget/app_svg.h"
#include "common/widget/button/appbar_back_button.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "quitter/data/quitter.h"
#include "quitter/data/quitter_database.h"
#include "quitter/router/app_screens.h"
#include "quitter/router/screen_names.h"
#include "quitter/usecase/credentials/api/credentials_log.h"
#include "quitter/usecase/credentials/ui/login_done_content.h"
#include "quitter/usecase/credentials/ui/regular_login_button.h"
#include "quitter/usecase/credentials/ui/sign_in_entry_opener.h"
#include "quitter/usecase/credentials/ui/sign_in_scroll_area.h"
#include "quitter/usecase/credentials/ui/social_login_button.h"
#include "quitter/usecase/credentials/ui/social_login_providers.h"

namespace {
constexpr int kOnboardingSignInPictureHeight = 200;
}  // namespace

OnboardingSignInScreen::OnboardingSignInScreen(bool showBackButton, QWidget* parent)
    : LocalizedWidget(parent),
      m_opener(new SignInEntryOpener(this,
                                     [this](const NavigationResult& done) {
                                       // The callback has no way to await the coroutine, so it is
                                       // started detached.
                                       runDetached(signedIn(done),
                                                   QStringLiteral("The first-run sign-in failed"));
                                     })),
      m_stack(new QStackedWidget) {
  setObjectName("onboarding_sign_in_screen");
  setAutoFillBackground(true);
  m_stack->addWidget(new SignInScrollArea(buildSignInColumn()));

  auto* page = new QWidget;
  auto* layers = new QGridLayout(page);
  layers->setContentsMargins(0, 0, 0, 0);
  // The stack and the back button share cell 0, 0, so the button floats over whichever view is
  // current; raise() keeps it in front.
  layers->addWidget(m_stack, 0, 0);
  if (showBackButton) {
    auto* back = new AppBarBackButton;
    back->setObjectName("onboarding_sign_in_back_button");
    // Qt::AlignLeft follows the layout direction: the reading side's top corner.
    layers->addWidget(back, 0, 0, Qt::AlignTop | Qt::AlignLeft);
    back->raise();
  }
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(new OnboardingTheme(page));
}

QWidget* OnboardingSignInScreen::buildSignInColumn() {
  auto* column = new QWidget;
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(16, 16, 16, 16);
  layout->setSpacing(0);
  // Together with the stretch at the end this centres the content vertically, as both take an
  // equal part of the spare height.
  layout->addStretch(1);
  m_title = new OnboardingTitle(QString());
  m_title->setObjectName("onboarding_sign_in_title");
  m_title->setWordWrap(true);
  m_title->setContentsMargins(18, 0, 18, 0);
  layout->addWidget(m_title);
  layout->addSpacing(16);
  AppSvg::Options picture;
  picture.height = kOnboardingSignInPictureHeight;
  layout->addWidget(AppSvg::asset("packages/common/assets/onboarding/man_and_world.svg", picture),
                    0, Qt::AlignHCenter);
  layout->addSpacing(16);
  for (SocialLoginButton* button : SocialLoginProviders::buttons(
           [this](SocialSignIn::Provider provider) { m_opener->openProvider(provider); })) {
    layout->addWidget(button);
    layout->addSpacing(8);
  }
  // Opens the login, not the sign-up that the questionnaire's account page offers, because this
  // screen is for people who already have an account.
  m_email = new RegularLoginButton(QString(),
                                   [this] { m_opener->openScreen(ScreenNames::kEmailLogin); });
  m_email->setObjectName("onboarding_sign_in_email_button");
  layout->addWidget(m_email);
  layout->addStretch(1);
  return column;
}

void OnboardingSignInScreen::retranslate(const AppLocalizations& texts) {
  m_title->setText(texts.login());
  m_email->setText(texts.login_with_email());
}

// Takes the result by value: a reference could dangle once the coroutine is suspended and the
// caller's object is gone.
QCoro::Task<> OnboardingSignInScreen::signedIn(NavigationResult done) {
  QPointer<OnboardingSignInScreen> self(this);
  // Data of another type, or none, give an empty optional here, so such a result takes the same
  // path as an account without quit data.
  const auto quitter = done.data().value<std::optional<Quitter>>();
  bool stored = false;
  if (quitter) {
    try {
      // Saved before the notification goes out, so the native side is told only about data that
      // are already stored.
      co_await QuitterDatabase().saveQuitter(*quitter);
      co_await NativePlatformNotifier().notifyQuitterUpdate();
      stored = true;
    } catch (const std::exception& e) {
      qCWarning(lcCredentials) << "The account's quit data were not stored:" << e.what();
    }
  }
  // The screen may have been closed during the awaits, and both branches below use its members.
  if (!self) co_return;
  if (stored) {
    showDone();
  } else {
    replaceByQuestionnaire();
  }
}

// Adds the done content as a second view. The platform check fills the argument that the account
// page uses for its last-step flag, where true gives a button reading Finish and false one reading
// Next; here that means Finish on Android and Next elsewhere.
void OnboardingSignInScreen::showDone() {
  auto* done = new LoginDoneContent(
      [this] { runDetached(finish(), QStringLiteral("Leaving the first-run sign-in")); },
      getIt<PlatformWrapper>()->isAndroid());
  auto* shown = new SignInScrollArea(done);
  m_stack->addWidget(shown);
  m_stack->setCurrentWidget(shown);
}

// The questionnaire takes this screen's place on the stack instead of lying above it, so going
// back from there does not return to the sign-in.
void OnboardingSignInScreen::replaceByQuestionnaire() {
  QWidget* questionnaire = AppScreens::create(
      {ScreenNames::kOnboarding, {{QStringLiteral("showBackButton"), true}}},
      QStringLiteral("/start"));
  runDetached(AppNavigator(this).pushReplacement(questionnaire),
              QStringLiteral("Opening the questionnaire after a sign-in"));
}

QCoro::Task<> OnboardingSignInScreen::finish() {
  // A second press while the permission is being looked up ends here, so only one navigation is
  // started. The flag is not reset, because both outcomes remove this screen.
  if (m_finishing) co_return;
  m_finishing = true;
  QPointer<OnboardingSignInScreen> self(this);
  const bool needsPermission =
      co_await getIt<NotificationPermissionHandler>()->needsNotificationPermission();
  // Without this check the navigator below would be built on a destroyed widget if the screen was
  // closed during the lookup.
  if (!self) co_return;
  AppNavigator navigator(this);
  if (needsPermission) {
    QWidget* notifications = AppScreens::create(
        {ScreenNames::kRequestEnableNotifications, {{QStringLiteral("launchedFrom"), "signIn"}}},
        ScreenNames::kRequestEnableNotifications);
    // Both branches empty the whole stack, so neither destination can lead back into the first-run
    // screens.
    runDetached(navigator.pushAndRemoveTheWholeStack(notifications),
                QStringLiteral("Opening the notification screen after a sign-in"));
  } else {
    runDetached(navigator.pushHomeAndRemoveTheWholeStack(),
                QStringLiteral("Opening the home screen after a sign-in"));
  }
}

#include "moc_onboarding_sign_in_screen.cpp"
