#include "quitter/usecase/moderation/ban/moderation_ban_options_sheet.h"

#include "platform/detached_task.h"
#include "quitter/usecase/moderation/ban/ban_options_bottom_sheet.h"

void ModerationBanOptionsSheet::show(QWidget* context, const QString& nick) {
  runDetached(
      [](QPointer<QWidget> context, QString nick) -> QCoro::Task<> {
        BanOptionsBottomSheet sheet(context, nick);
        co_await sheet.show();
      }(context, nick),
      QStringLiteral("Opening the ban options"));
}
