/*
 * Wraps the sign-in entries in a transparent scaffold that fills the whole widget, and turns the
 * place the screen was opened from into the action those entries take after a sign-in.
 */
#include "quitter/usecase/credentials/ui/login_landing_screen.h"

#include <QVBoxLayout>

#include "common/widget/scaffold/app_transparent_scaffold.h"
#include "quitter/usecase/credentials/ui/login_landing_content.h"

LoginLandingScreen::LoginLandingScreen(std::optional<LoginLandingScreenFrom> from,
                                       QWidget* parent)
    : QWidget(parent) {
  setObjectName("login_landing_screen");
  // An empty optional never equals an enumerator, so a screen opened without an origin gets pop.
  const AfterSuccessAction afterSuccess = from == LoginLandingScreenFrom::signInDeepLink
                                              ? AfterSuccessAction::forwardToHome
                                              : AfterSuccessAction::pop;
  AppTransparentScaffold::Options options;
  options.body = new LoginLandingContent(afterSuccess);
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  page->addWidget(new AppTransparentScaffold(options));
}

#include "moc_login_landing_screen.cpp"
