/*
 * Builds the account step of the questionnaire as a stack of two views: the sign-in column with
 * its skip button, and the done content, which is added only once an account is signed in. The
 * entry buttons hand over to the opener, whose callback calls showDone(), and nothing here leads
 * back to the column. The skip button and the done content are given the same forward callback,
 * while one back button floats over both views.
 */
#include "quitter/usecase/credentials/ui/login_page.h"

#include <QStackedLayout>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/theme/onboarding_title.h"
#include "common/widget/app_svg.h"
#include "common/widget/button/secondary_button.h"
#include "platform/service_registry.h"
#include "quitter/router/screen_names.h"
#include "quitter/usecase/credentials/api/credentials_database.h"
#include "quitter/usecase/credentials/ui/login_done_content.h"
#include "quitter/usecase/credentials/ui/regular_login_button.h"
#include "quitter/usecase/credentials/ui/sign_in_entry_opener.h"
#include "quitter/usecase/credentials/ui/sign_in_scroll_area.h"
#include "quitter/usecase/credentials/ui/social_login_button.h"
#include "quitter/usecase/credentials/ui/social_login_providers.h"
#include "quitter/usecase/onboarding/api/onboarding_account_page_factory.h"
#include "quitter/usecase/onboarding/api/overlay_back_button.h"

namespace {
constexpr int kLoginPageRocketHeight = 200;
constexpr int kLoginPageProviderGap = 16;
}  // namespace

LoginPage::LoginPage(std::function<void()> onForward, std::function<void()> onBack, bool isLast,
                     QWidget* parent)
    : OnboardingExtraPage(parent),
      m_onForward(std::move(onForward)),
      m_isLast(isLast),
      m_stack(new QStackedLayout(this)),
      m_opener(new SignInEntryOpener(this, [this](const NavigationResult&) { showDone(); })) {
  setObjectName("login_page");
  auto* signIn = new QWidget;
  signIn->setObjectName("login_page_sign_in");
  auto* column = new QVBoxLayout(signIn);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(new SignInScrollArea(buildSignInColumn()), 1);
  // Made without a text, like the title and the e-mail button; retranslate() fills in all three.
  m_skip = new SecondaryButton(QString(), m_onForward);
  m_skip->setObjectName("login_page_skip_button");
  auto* bottom = new QVBoxLayout;
  bottom->setContentsMargins(16, 0, 16, 8);
  bottom->addWidget(m_skip);
  column->addLayout(bottom);
  m_stack->addWidget(signIn);
  // Read once: from here on only a screen that ends with "done" signs the page in.
  if (getIt<CredentialsDatabase>()->credentials()) showDone();
  // Made last, so showDone() may already have run just above; its null check on m_back covers that
  // case.
  m_back = new OverlayBackButton(this, std::move(onBack));
}

QWidget* LoginPage::buildSignInColumn() {
  auto* column = new QWidget;
  auto* layout = new QVBoxLayout(column);
  // Clear of the floating back button.
  layout->setContentsMargins(16, 48, 16, 16);
  layout->setSpacing(0);
  // This stretch and the one at the end share the spare height equally, which keeps the content
  // centred vertically.
  layout->addStretch(1);
  AppSvg::Options rocket;
  rocket.height = kLoginPageRocketHeight;
  layout->addWidget(AppSvg::asset("packages/common/assets/onboarding/rocket.svg", rocket), 0,
                    Qt::AlignHCenter);
  layout->addSpacing(24);
  m_title = new OnboardingTitle(QString());
  m_title->setObjectName("login_page_title");
  m_title->setWordWrap(true);
  layout->addWidget(m_title);
  layout->addSpacing(24);
  for (SocialLoginButton* button : SocialLoginProviders::buttons(
           [this](SocialSignIn::Provider provider) { m_opener->openProvider(provider); })) {
    layout->addWidget(button);
    layout->addSpacing(kLoginPageProviderGap);
  }
  m_email = new RegularLoginButton(QString(),
                                   [this] { m_opener->openScreen(ScreenNames::kEmailSignUp); });
  m_email->setObjectName("login_page_email_button");
  layout->addWidget(m_email);
  layout->addStretch(1);
  return column;
}

// Registers a factory for the page factory, so a LoginPage is made only when the inner function is
// called. The page gets no parent here, so the caller has to put it into a widget tree that owns
// it.
void LoginPage::registerAsOnboardingAccountPage() {
  ServiceRegistry::instance().registerFactory<OnboardingAccountPageFactory>([] {
    return std::make_shared<OnboardingAccountPageFactory>(
        [](std::function<void()> forward, std::function<void()> back,
           bool isLast) -> OnboardingExtraPage* {
          return new LoginPage(std::move(forward), std::move(back), isLast);
        });
  });
}

void LoginPage::showDone() {
  // m_done doubles as the signed-in flag behind isSignedIn(), so a second call neither adds
  // another view nor replaces the first.
  if (m_done) return;
  m_done = new LoginDoneContent(m_onForward, m_isLast);
  auto* shown = new SignInScrollArea(m_done);
  m_stack->addWidget(shown);
  m_stack->setCurrentWidget(shown);
  // Showing another view puts it in front of its siblings, so the floating button is lifted again
  // to stay visible and clickable.
  if (m_back) m_back->raise();
}

void LoginPage::setIsLast(bool isLast) {
  // Remembered for done content that is made later: a page made with false and set to true before
  // the sign-in creates that content with true.
  m_isLast = isLast;
  if (m_done) m_done->setIsLast(isLast);
}

void LoginPage::retranslate(const AppLocalizations& texts) {
  m_title->setText(texts.wizard_that_was_it());
  m_email->setText(texts.signup_with_email());
  m_skip->setText(texts.success_logged_skip());
}

#include "moc_login_page.cpp"
