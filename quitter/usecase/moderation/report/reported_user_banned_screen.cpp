/*
 * Shows that a reported member was banned, as a centred block of avatar, optional nick, title and
 * body above a close button. The constructor does all the work: the nick and the avatar are used
 * while building and not kept, so the notice does not change once it is open. Closing pops the
 * screen.
 */
#include "quitter/usecase/moderation/report/reported_user_banned_screen.h"

#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/navigation/app_navigator.h"
#include "common/theme/app_theme.h"
#include "common/theme/app_theme_data.h"
#include "common/widget/app_texts.h"
#include "common/widget/button/app_elevated_button.h"
#include "common/widget/safe_bottom_box.h"
#include "common/widget/scaffold/app_scaffold.h"
#include "quitter/usecase/moderation/plain_text_label.h"
#include "quitter/usecase/moderation/user_circle_avatar.h"

ReportedUserBannedScreen::ReportedUserBannedScreen(std::optional<QString> nick,
                                                   std::optional<QString> avatar, QWidget* parent)
    : QWidget(parent) {
  setObjectName("reported_user_banned_screen");
  const AppLocalizations& texts = appTexts(this);
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(16, 0, 16, 0);
  column->setSpacing(0);
  // This stretch and the equal one below the body share the spare height, which centres the block
  // between them and keeps the close button at the bottom.
  column->addStretch(1);
  column->addWidget(new UserCircleAvatar(96, avatar), 0, Qt::AlignHCenter);
  // Centres the text inside the label, which itself takes the full width of the column, so wrapped
  // lines are centred too.
  const auto centred = [column](ThemedTextLabel* label) {
    label->setAlignment(Qt::AlignCenter);
    column->addWidget(label);
  };
  // The gap belongs to the nick: without one, the 24 below directly follow the avatar.
  if (nick) {
    column->addSpacing(12);
    centred(plainTextLabel(*nick, [](const QWidget* w) {
      return AppThemeData::of(w).textTheme.titleMedium;
    }, "reported_user_banned_nick"));
  }
  column->addSpacing(24);
  centred(plainTextLabel(texts.reported_user_banned_screen_title(), emptyStateTitleStyle));
  column->addSpacing(8);
  // The body takes the nick as an argument in either case, so a missing one is passed as an empty
  // string.
  centred(plainTextLabel(texts.reported_user_banned_screen_body(nick.value_or(QString())),
                         [](const QWidget* w) { return AppThemeData::of(w).textTheme.bodyMedium; },
                         "reported_user_banned_body"));
  column->addSpacing(48);
  column->addStretch(1);
  auto* close = new AppElevatedButton(texts.global_close(), [this] { AppNavigator(this).pop(); });
  close->setObjectName("reported_user_banned_close");
  column->addWidget(close, 0, Qt::AlignHCenter);
  column->addSpacing(8);
  column->addWidget(new SafeBottomBox);

  // No title is given here, unlike on the report-sent screen.
  auto* scaffold = new AppScaffold({.body = content});
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  page->addWidget(scaffold);
}

#include "moc_reported_user_banned_screen.cpp"
