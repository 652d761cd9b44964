/*
 * Offers actions on a chat message in a bottom sheet and carries out the chosen one. show starts
 * showAndAct detached; the sheet's rows close it with their Choice as a number, and the coroutine
 * turns that back into a Choice and either mutes the writer or opens the report screen. Since the
 * sheet can stay open for long, the widget it was opened from is tested again afterwards.
 */
#include "quitter/usecase/community/ui/message_options_bottom_sheet.h"

#include <QPointer>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/navigation/app_navigator.h"
#include "common/widget/app_bottom_sheet.h"
#include "common/widget/app_snackbar.h"
#include "common/widget/app_texts.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "quitter/router/app_screens.h"
#include "quitter/router/screen_names.h"
#include "quitter/usecase/community/api/mute_user_usecase.h"
#include "quitter/usecase/community/ui/community_sheet_row.h"
#include "quitter/usecase/community/ui/named_icon_button.h"

namespace {

QWidget* messageOptionRow(const QString& name, const QString& icon, const QString& label,
                          MessageOptionsBottomSheet::Choice choice) {
  auto* glyph = new NamedIconButton(icon);
  // The icon is a button used as a picture: clicks pass through it to the row, and it takes no
  // focus of its own.
  glyph->setAttribute(Qt::WA_TransparentForMouseEvents);
  glyph->setFocusPolicy(Qt::NoFocus);
  glyph->setFixedSize(24, 24);
  auto* row = new CommunitySheetRow(glyph, label, nullptr, 56);
  row->setObjectName(name);
  const QPointer<QWidget> inSheet(row);
  QObject::connect(row, &QAbstractButton::clicked, row, [inSheet, choice] {
    // The choice travels as an int in the navigation result, and showAndAct casts it back.
    if (inSheet) AppNavigator(inSheet).popDone(static_cast<int>(choice));
  });
  return row;
}

}  // namespace

void MessageOptionsBottomSheet::show(QWidget* context, const QString& nick, qint64 messageId,
                                     const QString& text) {
  runDetached(showAndAct(context, nick, messageId, text), "The message options failed");
}

// The strings are taken by value, because they are used after the sheet closes, when the caller's
// may be gone.
QCoro::Task<> MessageOptionsBottomSheet::showAndAct(QWidget* context, QString nick,
                                                    qint64 messageId, QString text) {
  QPointer<QWidget> where(context);
  const AppLocalizations& texts = appTexts(context);
  const QString atNick = "@" + nick;
  // Read once, before the sheet opens; the mute row exists only with the use case registered, so a
  // mute choice implies that it was there.
  const bool canMute = ServiceRegistry::instance().isRegistered<MuteUserUsecase>();
  // Captures by reference are valid here because the coroutine's frame keeps the locals alive
  // while the sheet is awaited.
  const auto builder = [&]() -> QWidget* {
    auto* list = new QWidget;
    list->setObjectName("message_options_sheet");
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 16);
    column->setSpacing(0);
    if (canMute) {
      column->addWidget(messageOptionRow("message_option_mute", QStringLiteral("volume_off"),
                                         texts.community_mute_user(atNick), Choice::mute));
    }
    column->addWidget(messageOptionRow("message_option_report", QStringLiteral("report"),
                                       texts.community_report_message(), Choice::report));
    return list;
  };
  const auto closed = co_await showAppBottomSheet(context, builder);
  // A sheet closed without a choice carries no done result and ends here, before its data is read
  // as a Choice.
  if (!where || !closed || !closed->isDone()) co_return;
  const auto choice = static_cast<Choice>(closed->data().toInt());
  if (choice == Choice::mute) {
    getIt<MuteUserUsecase>()->mute(nick);
    AppSnackBar(where).show(appTexts(where).community_mute_user_done(atNick));
    co_return;
  }
  // The screen takes its arguments as text, so the message id is written as a decimal number.
  QWidget* report = AppScreens::create(
      {ScreenNames::kReportMessage,
       {{"id", QString::number(messageId)}, {"nick", nick}, {"text", text}}},
      ScreenNames::kReportMessage);
  co_await AppNavigator(where).push(report);
}
