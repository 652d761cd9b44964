/*
 * Offers the ways to sign in or sign up and leaves the page once one of them succeeds. The buttons
 * hand over to a shared SignInEntryOpener, which opens a provider or a named screen and reports
 * back through the callback given to it. That callback ignores the result it gets and calls
 * signedIn(), where the action chosen at construction decides what happens to the page.
 */
#include "quitter/usecase/credentials/ui/login_landing_content.h"

#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/navigation/app_navigator.h"
#include "common/widget/app_svg.h"
#include "platform/detached_task.h"
#include "quitter/router/screen_names.h"
#include "quitter/usecase/credentials/credentials_assets.h"
#include "quitter/usecase/credentials/ui/regular_login_button.h"
#include "quitter/usecase/credentials/ui/sign_in_entry_opener.h"
#include "quitter/usecase/credentials/ui/sign_in_scroll_area.h"
#include "quitter/usecase/credentials/ui/social_login_button.h"
#include "quitter/usecase/credentials/ui/social_login_providers.h"

namespace {
constexpr int kLoginLandingPictureHeight = 172;
}  // namespace

LoginLandingContent::LoginLandingContent(AfterSuccessAction afterSuccess, QWidget* parent)
    : LocalizedWidget(parent),
      m_afterSuccess(afterSuccess),
      // The quit data a sign-in brings are left aside: the phone keeps its own.
      m_opener(new SignInEntryOpener(this, [this](const NavigationResult&) { signedIn(); })) {
  initCredentialsAssets();
  setObjectName("login_landing_content");
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  // buildColumn() also sets m_email and m_signUp, which retranslate() uses without a null check,
  // so it has to run before the first retranslation.
  outer->addWidget(new SignInScrollArea(buildColumn()));
}

QWidget* LoginLandingContent::buildColumn() {
  auto* column = new QWidget;
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(16, 16, 16, 8);
  layout->setSpacing(16);
  AppSvg::Options picture;
  picture.height = kLoginLandingPictureHeight;
  layout->addWidget(AppSvg::asset("packages/common/assets/credentials/login_landing.svg", picture),
                    0, Qt::AlignHCenter);
  // 32 between the picture and the first button.
  layout->addSpacing(16);
  // The buttons keep the order in which SocialLoginProviders returns them, and each passes its own
  // provider to the opener.
  for (SocialLoginButton* button : SocialLoginProviders::buttons(
           [this](SocialSignIn::Provider provider) { m_opener->openProvider(provider); })) {
    layout->addWidget(button);
  }
  m_email = new RegularLoginButton(QString(),
                                   [this] { m_opener->openScreen(ScreenNames::kEmailLogin); });
  m_email->setObjectName("login_landing_email_button");
  layout->addWidget(m_email);
  m_signUp = new RegularLoginButton(QString(),
                                    [this] { m_opener->openScreen(ScreenNames::kEmailSignUp); });
  m_signUp->setObjectName("login_landing_sign_up_button");
  layout->addWidget(m_signUp);
  // Takes up spare height, so the buttons stay below the picture instead of spreading out.
  layout->addStretch(1);
  return column;
}

void LoginLandingContent::retranslate(const AppLocalizations& texts) {
  m_email->setText(texts.login_with_email());
  m_signUp->setText(texts.create_your_user());
}

void LoginLandingContent::signedIn() {
  AppNavigator navigator(this);
  switch (m_afterSuccess) {
    case AfterSuccessAction::pop:
      navigator.popDone();
      break;
    case AfterSuccessAction::forwardToHome:
      // signedIn() is a plain function and cannot await the navigation, so the task runs detached,
      // with a text that says what it was doing.
      runDetached(navigator.pushHomeAndRemoveTheWholeStack(),
                  QStringLiteral("Opening the home screen after a sign-in"));
      break;
  }
}

#include "moc_login_landing_content.cpp"
