/*
 * Stacks a card with a reminder and a sign-in button, a picture, and a text button for creating an
 * account. Both buttons run the same callback, so the owner decides in one place where signing in
 * leads. The widget does not watch the account itself and has to be replaced after a sign-in.
 */
#include "quitter/usecase/profile/ui/my_profile/my_profile_please_sign_in.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/app_svg.h"
#include "common/widget/button/app_elevated_button.h"
#include "common/widget/button/app_text_button.h"
#include "common/widget/layout/app_container.h"
#include "common/widget/layout/red_dot.h"
#include "quitter/usecase/profile/profile_assets.h"

MyProfilePleaseSignIn::MyProfilePleaseSignIn(const AppLocalizations& texts,
                                             std::function<void()> onSignIn, QWidget* parent)
    : QWidget(parent) {
  // Runs before any child is created, so the profile assets are set up by the time the picture is
  // requested.
  initProfileAssets();
  setObjectName("my_profile_please_sign_in");
  auto* inside = new QWidget;
  auto* row = new QHBoxLayout(inside);
  row->setContentsMargins(16, 7, 12, 7);
  row->setSpacing(12);
  row->addWidget(new RedDot, 0, Qt::AlignVCenter);
  auto* save = new ThemedTextLabel(texts.save_your_progress(), [](const QWidget* w) {
    return AppThemeData::of(w).textTheme.bodyMedium;
  });
  save->setWordWrap(true);
  // The label takes all the width that the dot and the button leave, and wraps within it.
  row->addWidget(save, 1);
  // The callback is copied here, not moved, because the second button below needs it too.
  auto* signIn = new AppElevatedButton(texts.login(), onSignIn);
  signIn->setObjectName("my_profile_sign_in");
  row->addWidget(signIn, 0, Qt::AlignVCenter);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(new AppContainer(inside));
  AppSvg::Options picture;
  // Only the height is set here.
  picture.height = 238;
  column->addWidget(AppSvg::asset("packages/common/assets/profile/please_sign_up.svg", picture));
  auto* create = new AppTextButton(texts.create_an_account_to_save_your_data(), onSignIn);
  // Reserves two lines plus 24 pixels of padding: with a line spacing of 18 that is 2 * 18 + 24 =
  // 60.
  create->setObjectName("my_profile_create_account");
  // Its text takes two lines.
  create->setMinimumHeight(2 * QFontMetrics(create->font()).lineSpacing() + 24);
  column->addWidget(create, 0, Qt::AlignHCenter);
}

#include "moc_my_profile_please_sign_in.cpp"
