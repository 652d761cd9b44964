/*
 * Shows the empty case with a login button that pushes the login landing screen. The constructor
 * only prepares an empty layout; retranslate() fills it and replaces the content on each later
 * call, since the texts are handed over when the widget is built.
 */
#include "quitter/usecase/buddies/ui/logged_out_buddies_tab.h"

#include <QPointer>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/navigation/app_navigator.h"
#include "platform/detached_task.h"
#include "quitter/router/app_screens.h"
#include "quitter/router/screen_names.h"
#include "quitter/usecase/buddies/ui/buddies_empty_case.h"

LoggedOutBuddiesTab::LoggedOutBuddiesTab(QWidget* parent) : LocalizedWidget(parent) {
  setObjectName("logged_out_buddies_tab");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
}

void LoggedOutBuddiesTab::retranslate(const AppLocalizations& texts) {
  // Removes the content of the previous call; the layout item does not own its widget, so both are
  // deleted. On the first call the layout is empty and the loop does not run.
  while (QLayoutItem* item = layout()->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  // The button's callback holds the tab weakly, so a call after the tab is gone does nothing.
  const QPointer<QWidget> self(this);
  layout()->addWidget(new BuddiesEmptyCase({texts.buddies_section_title(), texts.buddies_sign_in_body(),
                                            texts.login(),
                                            [self] {
                                              if (!self) return;
                                              QWidget* landing = AppScreens::create(
                                                  {ScreenNames::kLoginLanding, {}},
                                                  ScreenNames::kLoginLanding);
                                              runDetached(AppNavigator(self).push(landing),
                                                          "buddies sign-in");
                                            },
                                            true}));
}

#include "moc_logged_out_buddies_tab.cpp"
