/*
 * Builds the entry page of the onboarding, a column of picture, title and two buttons, and loads
 * further pictures in the background. The constructor creates the title and the buttons without
 * text, and retranslate fills them in, so the same widgets serve every language. The buttons call
 * start and signIn, which push the next screen on the navigator. The preloading holds no pointer
 * to the screen and runs apart from it.
 */
#include "quitter/usecase/onboarding/ui/welcome_screen.h"

#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/navigation/app_navigator.h"
#include "common/theme/onboarding_theme.h"
#include "common/theme/onboarding_title.h"
#include "common/widget/app_svg.h"
#include "common/widget/button/primary_button.h"
#include "common/widget/button/secondary_button.h"
#include "common/widget/layout/app_max_width_container.h"
#include "common/widget/layout/app_scroll_area.h"
#include "common/widget/svg_manager.h"
#include "platform/detached_task.h"
#include "quitter/router/app_screens.h"
#include "quitter/router/screen_names.h"
#include "quitter/usecase/onboarding/onboarding_assets.h"
#include "quitter/usecase/onboarding/ui/onboarding_screen.h"

namespace {
constexpr int kWelcomePictureHeight = 306;
constexpr int kWelcomeMaxWidth = 800;

// Loads one picture at a time, since each is awaited before the next begins. The list is static,
// so the loop's reference to it stays valid across the suspensions.
QCoro::Task<> preloadWelcomeAssets() {
  SvgManager manager;
  for (const QString& asset : WelcomeScreen::preloadedAssets()) {
    co_await manager.precachePicture(asset);
  }
}
}  // namespace

// Built on the first call and shared after that. The welcome picture is absent because the
// constructor loads it directly.
const QStringList& WelcomeScreen::preloadedAssets() {
  static const QStringList assets{
      "packages/common/assets/onboarding/calendar.svg",
      "packages/common/assets/onboarding/rocket.svg",
      "packages/common/assets/home/flame.svg",
      "packages/common/assets/resist_your_cravings/quit_lines.svg",
      "packages/common/assets/notifications/enable_notifications.svg",
      "packages/common/assets/notifications/notifications_allowed.svg",
      "packages/common/assets/onboarding/man_and_world.svg",
  };
  return assets;
}

WelcomeScreen::WelcomeScreen(QWidget* parent)
    : LocalizedWidget(parent),
      m_title(new OnboardingTitle(QString())),
      m_start(new PrimaryButton(QString(), [this] { start(); })),
      m_signIn(new SecondaryButton(QString(), [this] { signIn(); })) {
  // Comes before any asset path is used, both by the picture below and by the preloading at the
  // end.
  initOnboardingAssets();
  setObjectName("welcome_screen");
  setAutoFillBackground(true);
  m_title->setObjectName("welcome_title");
  m_title->setWordWrap(true);
  m_start->setObjectName("welcome_start_button");
  m_signIn->setObjectName("welcome_sign_in_button");

  auto* column = new QWidget;
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(16, 16, 16, 16);
  layout->setSpacing(16);
  layout->addStretch(1);
  AppSvg::Options picture;
  picture.height = kWelcomePictureHeight;
  layout->addWidget(AppSvg::asset("packages/common/assets/onboarding/welcome.svg", picture), 0,
                    Qt::AlignHCenter);
  layout->addWidget(m_title);
  // This adds to the layout's own spacing of 16, so the title and the start button stand 24 pixels
  // apart.
  layout->addSpacing(8);
  layout->addWidget(m_start);
  layout->addWidget(m_signIn);
  layout->addStretch(1);

  // Centred both ways, at most as wide as every onboarding screen: the column fills the page's
  // height and its stretches share what it does not need.
  auto* themed = new OnboardingTheme(column);
  themed->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
  auto* scroll = new AppScrollArea(new AppMaxWidthContainer(themed, kWelcomeMaxWidth));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(scroll);

  // Started without waiting, so the page is complete while the pictures still load.
  runDetached(preloadWelcomeAssets(), "Preloading the questionnaire's pictures");
}

void WelcomeScreen::retranslate(const AppLocalizations& texts) {
  m_title->setText(texts.wizard1_title());
  m_start->setText(texts.global_start());
  m_signIn->setText(texts.login());
}

void WelcomeScreen::start() {
  runDetached(AppNavigator(this).push(new OnboardingScreen(true)), "Opening the questionnaire");
}

// The screen is asked for by route name and arguments instead of by its class, so this code does
// not depend on its header.
void WelcomeScreen::signIn() {
  // The sign-in screen belongs to the account feature; the route table makes it.
  QWidget* screen = AppScreens::create(
      {ScreenNames::kOnboardingSignIn, {{QStringLiteral("showBackButton"), true}}}, "/sign-in");
  runDetached(AppNavigator(this).push(screen), "Opening the sign-in screen");
}

#include "moc_welcome_screen.cpp"
