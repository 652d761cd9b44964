/*
 * Builds the menu button, fills a new popup menu on each click and carries out the chosen entry.
 * The entries are plain translated texts, and the handler finds the action by comparing the chosen
 * text with the same translations again. An entry added to the list therefore needs a matching
 * branch in the handler, and its text must differ from the others.
 */
#include "quitter/usecase/profile/ui/my_profile/my_profile_menu_manager.h"

#include <QMenu>
#include <QPointer>

#include "common/generated/app_localizations.h"
#include "common/navigation/app_navigator.h"
#include "common/widget/app_texts.h"
#include "common/widget/button/app_icon_button.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "quitter/router/app_screens.h"
#include "quitter/router/screen_names.h"
#include "quitter/usecase/credentials/api/account_sign_out.h"
#include "quitter/usecase/profile/ui/avatar/public_user_profile_picture_screen.h"
#include "quitter/usecase/profile/ui/edit/edit_profile_screen.h"

namespace {
constexpr char32_t kMyProfileMenuIcon = 0xE404;
}  // namespace

MyProfileMenuManager::MyProfileMenuManager(std::optional<QString> avatar)
    : m_avatar(std::move(avatar)) {}

QStringList MyProfileMenuManager::entries(QWidget* context) const {
  const AppLocalizations& texts = appTexts(context);
  QStringList shown;
  // The photo entry exists only with an avatar, so the menu has four entries with one and three
  // without.
  if (m_avatar) shown << texts.avatar_maximize();
  shown << texts.preferences_edit_profile() << texts.preferences_v3_account_details()
        << texts.logout();
  return shown;
}

QWidget* MyProfileMenuManager::buildAppBarActions() const {
  auto* button = new AppIconButton(kMyProfileMenuIcon);
  button->setObjectName("my_profile_menu_button");
  // The click handler keeps its own copy, because the button outlives a manager that was created
  // only to build it.
  const MyProfileMenuManager manager = *this;
  QObject::connect(button, &QAbstractButton::clicked, button, [manager, button] {
    auto* menu = new QMenu(button);
    menu->setObjectName("my_profile_menu");
    // Each click creates a new menu, so a closed one must delete itself or they would pile up
    // under the button.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The page may be rebuilt while the menu is open, which destroys the button; the guard then
    // skips the action.
    const QPointer<QWidget> context(button);
    for (const QString& entry : manager.entries(button)) {
      menu->addAction(entry, [manager, context, entry] {
        if (context) manager.handleAppBarClick(context, entry);
      });
    }
    // Lines up the menu's right edge with the button's: with a button 40 wide and a menu 200 wide,
    // the menu starts at -160 from the button's left edge. popup() returns at once, without
    // waiting for a choice.
    menu->popup(button->mapToGlobal(QPoint(button->width() - menu->sizeHint().width(), button->height())));
  });
  return button;
}

void MyProfileMenuManager::handleAppBarClick(QWidget* context, const QString& text) const {
  const AppLocalizations& texts = appTexts(context);
  if (text == texts.logout()) {
    // The shared pointer is passed on along with the task, since the dialog's coroutine runs on
    // this object after the method has returned.
    const std::shared_ptr<AccountSignOut> signOut = getIt<AccountSignOut>();
    runDetached(signOut, signOut->showDialog(context), "log out");
  } else if (text == texts.preferences_v3_account_details()) {
    runDetached(AppNavigator(context).push(AppScreens::create({ScreenNames::kAccountDetails, {}},
                                                              ScreenNames::kAccountDetails)),
                "account details");
  } else if (text == texts.preferences_edit_profile()) {
    runDetached(AppNavigator(context).push(new EditProfileScreen(0)), "edit profile");
  } else if (text == texts.avatar_maximize() && m_avatar) {
    runDetached(AppNavigator(context).push(new PublicUserProfilePictureScreen(*m_avatar)),
                "profile picture");
  }
}
