/*
 * Builds one scrollable column: thanks, what happens next, and an offer to mute the reported
 * member, with two ways out. Done only closes the screen, while muting hands the nick to the mute
 * use case, shows a snack bar and then closes. The nick is kept bare for the use case and gets its
 * @ only in texts.
 */
#include "quitter/usecase/moderation/report/report_submitted_screen.h"

#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/navigation/app_navigator.h"
#include "common/theme/app_theme.h"
#include "common/theme/app_theme_data.h"
#include "common/widget/app_snackbar.h"
#include "common/widget/app_texts.h"
#include "common/widget/button/primary_button.h"
#include "common/widget/button/secondary_button.h"
#include "common/widget/layout/app_max_width_container.h"
#include "common/widget/layout/app_scroll_area.h"
#include "common/widget/safe_bottom_box.h"
#include "common/widget/scaffold/app_scaffold.h"
#include "platform/service_registry.h"
#include "quitter/usecase/community/api/mute_user_usecase.h"
#include "quitter/usecase/moderation/plain_text_label.h"

ReportSubmittedScreen::ReportSubmittedScreen(QString nick, QWidget* parent)
    : QWidget(parent), m_nick(std::move(nick)) {
  setObjectName("report_submitted_screen");
  const AppLocalizations& texts = appTexts(this);
  // Passed on as a function, so the style is looked up from the widget it is called with and not
  // fixed here.
  const auto body = [](const QWidget* w) { return AppThemeData::of(w).textTheme.bodyMedium; };
  // For texts only; mute() needs the nick without the @.
  const QString handle = "@" + m_nick;
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(16, 0, 16, 0);
  column->setSpacing(0);
  column->addSpacing(16);
  column->addWidget(plainTextLabel(texts.community_report_submitted_header(), emptyStateTitleStyle));
  column->addSpacing(8);
  column->addWidget(plainTextLabel(texts.community_report_submitted_subheader(), body));
  column->addSpacing(32);
  column->addWidget(plainTextLabel(texts.community_report_submitted_next_title(), [](const QWidget* w) {
    return AppThemeData::of(w).textTheme.titleMedium;
  }));
  column->addSpacing(4);
  column->addWidget(plainTextLabel(texts.community_report_submitted_next_body(), body));
  column->addSpacing(32);
  column->addWidget(plainTextLabel(texts.community_report_submitted_mute_body(handle), body,
                                   "report_submitted_mute_body"));
  column->addSpacing(24);
  // The local variable hides the method of the same name, so the lambda has to call it through
  // this.
  auto* mute = new SecondaryButton(texts.community_mute_user(handle), [this] { this->mute(); });
  mute->setObjectName("report_submitted_mute");
  column->addWidget(mute);
  column->addSpacing(12);
  auto* done = new PrimaryButton(texts.global_done(), [this] { AppNavigator(this).pop(); });
  done->setObjectName("report_submitted_done");
  column->addWidget(done);
  column->addWidget(new SafeBottomBox);
  // Takes the spare height on a tall window, which keeps the texts and buttons together at the
  // top.
  column->addStretch(1);

  auto* scroll = new AppScrollArea(new AppMaxWidthContainer(content));
  auto* scaffold =
      new AppScaffold({.title = texts.community_report_submitted_title(), .body = scroll});
  // Adding the scaffold to this layout makes the screen its parent, and thereby the owner of
  // everything built above.
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  page->addWidget(scaffold);
}

void ReportSubmittedScreen::mute() {
  // Muting comes first, so the message that it is done appears only after the call has returned.
  getIt<MuteUserUsecase>()->mute(m_nick);
  // The snack bar belongs to the window: it outlives this screen.
  AppSnackBar(this).show(appTexts(this).community_mute_user_done("@" + m_nick));
  // Closing comes last, as the snack bar above is still reached through this screen.
  AppNavigator(this).pop();
}

#include "moc_report_submitted_screen.cpp"
