#include "quitter/usecase/moderation/ban/ban_options_bottom_sheet.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/infrastructure/http/velmora_api_client.h"
#include "common/navigation/app_navigator.h"
#include "common/theme/app_theme_data.h"
#include "common/widget/app_bottom_sheet.h"
#include "common/widget/app_snackbar.h"
#include "common/widget/app_texts.h"
#include "common/widget/button/round_corners_inkwell.h"
#include "common/widget/dialogs/yes_no_dialog.h"
#include "common/widget/material_icon.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "quitter/usecase/moderation/moderation_icons.h"
#include "quitter/usecase/moderation/moderation_log.h"
#include "quitter/usecase/moderation/plain_text_label.h"

namespace {

struct BanChoice {
  BanAction action;
  char32_t icon;
  QString label;
  QString title;
  QString question;
  QString done;
};

// The sheet's texts are the moderators' own, in English.
QList<BanChoice> banChoices(const QString& nick) {
  return {
      {BanAction::ban, ModerationIcons::kBan, "Ban user", "Ban user " + nick,
       "Are you sure you want to ban the user?", "The user " + nick + " has been banned!"},
      {BanAction::banSilently, ModerationIcons::kBanSilently, "Ban user silently", "Ban user " + nick + " silently",
       "Are you sure you want to SILENTLY ban the user?",
       "The user " + nick + " has been silently banned!"},
      {BanAction::banForever, ModerationIcons::kBanForever, "Ban user forever", "Ban user " + nick + " FOREVER",
       "Are you sure you want to ban the user FOREVER?",
       "The user " + nick + " has been banned forever!"},
      {BanAction::unban, ModerationIcons::kUnban, "Unban user", "Unban user " + nick,
       "Are you sure you want to UNBAN the user?", "The user " + nick + " has been unbanned!"},
  };
}

const char* banChoiceName(BanAction action) {
  switch (action) {
    case BanAction::ban: return "ban_user";
    case BanAction::banSilently: return "ban_user_silently";
    case BanAction::banForever: return "ban_user_forever";
    case BanAction::unban: return "unban_user";
  }
  return "";
}

// Asks, runs the request, says how it went; closes the sheet with "done" after a success.
QCoro::Task<> runBanChoice(QPointer<QWidget> row, BanChoice choice,
                           std::shared_ptr<BanUseCase> useCase, QString nick) {
  bool confirmed = false;
  YesNoDialog dialog(row, choice.title, choice.question, [&confirmed] { confirmed = true; });
  co_await dialog.show();
  if (!row || !confirmed) co_return;
  QPointer<QWidget> window = row->window();
  bool failed = false;
  try {
    co_await useCase->launch(nick);
  } catch (const std::exception& e) {
    qCWarning(lcModeration) << "A ban request failed:" << e.what();
    failed = true;
  }
  // The snack bar belongs to the window; it shows after the sheet closed too.
  QWidget* context = row ? row.data() : window.data();
  if (failed) {
    if (context) AppSnackBar(context).show(appTexts(context).error());
    co_return;
  }
  if (context) AppSnackBar(context).show(choice.done);
  if (row) AppNavigator(row).popDone();
}

}  // namespace

BanOptionsBottomSheet::BanOptionsBottomSheet(QWidget* context, QString nick, UseCaseFor useCaseFor)
    : m_context(context), m_nick(std::move(nick)), m_useCaseFor(std::move(useCaseFor)) {
  if (!m_useCaseFor) {
    m_useCaseFor = [](BanAction action) {
      return std::make_shared<BanUseCase>(getIt<VelmoraApiClient>(), action);
    };
  }
}

QCoro::Task<std::optional<NavigationResult>> BanOptionsBottomSheet::show() {
  if (!m_context) co_return std::nullopt;
  const QString nick = m_nick;
  const UseCaseFor useCaseFor = m_useCaseFor;
  const auto builder = [nick, useCaseFor]() -> QWidget* {
    auto* column = new QWidget;
    auto* rows = new QVBoxLayout(column);
    rows->setContentsMargins(0, 0, 0, 16);
    rows->setSpacing(0);
    for (const BanChoice& choice : banChoices(nick)) {
      auto* content = new QWidget;
      auto* row = new QHBoxLayout(content);
      row->setContentsMargins(16, 14, 16, 14);
      row->setSpacing(16);
      row->addWidget(new MaterialIcon(choice.icon, 24));
      row->addWidget(plainTextLabel(choice.label, [](const QWidget* w) {
        return AppThemeData::of(w).textTheme.bodyLarge;
      }), 1);
      // The row is the context of its question; it learns its own address once made.
      auto self = std::make_shared<QPointer<QWidget>>();
      auto* tile = new RoundCornersInkWell(content, [self, choice, useCaseFor, nick] {
        runDetached(runBanChoice(*self, choice, useCaseFor(choice.action), nick),
                    QStringLiteral("Banning or unbanning a member"));
      });
      *self = tile;
      tile->setObjectName(banChoiceName(choice.action));
      rows->addWidget(tile);
    }
    return column;
  };
  co_return co_await showAppBottomSheet(m_context, builder);
}
