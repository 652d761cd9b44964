/*
 * Lets the user pick a reason for reporting a message, asks for a comment where the reason needs
 * one, and sends the report. Each change of reason or text goes through refresh(), which alone
 * decides whether the comment field shows and whether the send button is enabled. send() marks the
 * screen busy, waits for the use case and then either replaces the screen with the confirmation or
 * shows a dialog that can retry. The wait may outlast the screen, so a guarded pointer is checked
 * before the screen is used again.
 */
#include "quitter/usecase/moderation/report/report_message_screen.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/infrastructure/http/offline_exception.h"
#include "common/navigation/app_navigator.h"
#include "common/theme/app_theme.h"
#include "common/theme/app_theme_data.h"
#include "common/widget/app_texts.h"
#include "common/widget/button/primary_button.h"
#include "common/widget/dialogs/error_dialog.h"
#include "common/widget/dialogs/offline_dialog.h"
#include "common/widget/layout/app_container.h"
#include "common/widget/layout/app_max_width_container.h"
#include "common/widget/layout/app_scroll_area.h"
#include "common/widget/safe_bottom_box.h"
#include "common/widget/scaffold/app_scaffold.h"
#include "common/widget/text/app_text_form_field.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "quitter/usecase/community/api/public_users_profile_cache.h"
#include "quitter/usecase/community/api/report_reason_view_mapper.h"
#include "quitter/usecase/moderation/plain_text_label.h"
#include "quitter/usecase/moderation/report/report_message_use_case.h"
#include "quitter/usecase/moderation/report/report_reason_tile.h"
#include "quitter/usecase/moderation/report/report_submitted_screen.h"
#include "quitter/usecase/moderation/user_circle_avatar.h"

namespace {

// The order here is the order of the tiles on the screen.
constexpr ReportReason kReportReasons[] = {
    ReportReason::harassment,      ReportReason::hateOrDiscrimination,
    ReportReason::sellingOrAdvertising, ReportReason::encouragingSmoking,
    ReportReason::sexualOrViolent, ReportReason::somethingElse,
};

// Gives nothing when the cache is not registered, does not know the nick or holds no avatar for
// it; no request is started here.
std::optional<QString> cachedAvatarOf(const QString& nick) {
  if (!ServiceRegistry::instance().isRegistered<PublicUsersProfileCache>()) return std::nullopt;
  const auto profile = getIt<PublicUsersProfileCache>()->load(nick);
  return profile ? profile->avatar : std::nullopt;
}

// The margins belong to the box, so hiding the box hides the space around the child as well. The
// comment field depends on this.
QWidget* padded(QWidget* child, int horizontal, int vertical = 0) {
  auto* box = new QWidget;
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(horizontal, vertical, horizontal, vertical);
  layout->addWidget(child);
  return box;
}

}  // namespace

ReportMessageScreen::ReportMessageScreen(QString nick, qint64 messageId, QString messageText,
                                         std::shared_ptr<ReportMessageUseCase> useCase,
                                         QWidget* parent)
    : QWidget(parent),
      m_nick(std::move(nick)),
      m_messageId(messageId),
      m_messageText(std::move(messageText)),
      m_useCase(std::move(useCase)) {
  setObjectName("report_message_screen");
  const AppLocalizations& texts = appTexts(this);
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addSpacing(24);
  column->addWidget(buildMessage());
  column->addSpacing(32);
  column->addWidget(padded(plainTextLabel(texts.community_report_reason_question(),
                                          emptyStateTitleStyle, "report_reason_question"),
                           16));
  column->addSpacing(8);
  m_reasons = new QButtonGroup(this);
  for (ReportReason reason : kReportReasons) {
    auto* tile = new ReportReasonTile(ReportReasonViewMapper::label(texts, reason));
    tile->setObjectName(QStringLiteral("report_reason_%1").arg(static_cast<int>(reason)));
    // The enum value doubles as the button id, which lets selectedReason() cast it back. An enum
    // value must therefore not be negative, since the group uses -1 for "none checked".
    m_reasons->addButton(tile, static_cast<int>(reason));
    column->addWidget(tile);
  }
  connect(m_reasons, &QButtonGroup::idClicked, this, &ReportMessageScreen::refresh);
  AppTextFormField::Options comment;
  comment.hintText = texts.community_report_comment_hint();
  comment.maxLength = 300;
  comment.minLines = 2;
  comment.maxLines = 4;
  comment.onChanged = [this](const QString&) { refresh(); };
  m_comment = new AppTextFormField(comment);
  m_comment->setObjectName("report_comment");
  m_commentBox = padded(m_comment, 16, 8);
  column->addWidget(m_commentBox);
  column->addSpacing(16);
  m_send = new PrimaryButton(texts.community_report_send(), [this] {
    // The reason is read at the moment of the click; with none chosen nothing is sent.
    if (const auto reason = selectedReason()) {
      runDetached(send(*reason), QStringLiteral("Reporting a message"));
    }
  });
  m_send->setObjectName("report_send");
  column->addWidget(padded(m_send, 16));
  column->addSpacing(8);
  column->addWidget(new SafeBottomBox);
  column->addStretch(1);

  auto* scroll = new AppScrollArea(new AppMaxWidthContainer(content));
  auto* scaffold =
      new AppScaffold({.title = texts.community_report_message(), .body = scroll});
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  page->addWidget(scaffold);
  // Sets the first state: no reason yet, so the comment is hidden and sending is disabled. It has
  // to follow the creation of the tiles, the comment field and the button, which it all uses.
  refresh();
}

QWidget* ReportMessageScreen::buildMessage() {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(32, 0, 32, 0);
  layout->setSpacing(16);
  layout->addWidget(new UserCircleAvatar(40, cachedAvatarOf(m_nick)), 0, Qt::AlignTop);
  auto* bubble = new QWidget;
  auto* lines = new QVBoxLayout(bubble);
  lines->setContentsMargins(12, 12, 12, 12);
  lines->setSpacing(4);
  lines->addWidget(plainTextLabel("@" + m_nick, [](const QWidget* w) {
    return AppThemeData::of(w).textTheme.bodyMedium.merge(AppTextStyle{.weight = 500});
  }, "report_message_nick"));
  lines->addWidget(plainTextLabel(m_messageText, [](const QWidget* w) {
    AppTextStyle style = AppThemeData::of(w).textTheme.bodyMedium;
    // Two larger than the theme's body text; where the theme gives no size, 14 is assumed and the
    // result is 16.
    style.size = style.size.value_or(14) + 2;
    return style;
  }, "report_message_text"));
  layout->addWidget(new AppContainer(bubble), 1);
  return row;
}

std::optional<ReportReason> ReportMessageScreen::selectedReason() const {
  const int id = m_reasons->checkedId();
  if (id < 0) return std::nullopt;
  return static_cast<ReportReason>(id);
}

QString ReportMessageScreen::trimmedComment() const { return m_comment->text().trimmed(); }

// Harassment alone is enough to enable sending. "Something else" also needs a comment, and one of
// spaces only counts as empty because it is trimmed first. While a report is under way the button
// stays disabled whatever is chosen.
void ReportMessageScreen::refresh() {
  const auto reason = selectedReason();
  const bool needsComment = reason == ReportReason::somethingElse;
  m_commentBox->setVisible(needsComment);
  m_send->setEnabled(!m_busy && reason && (!needsComment || !trimmedComment().isEmpty()));
}

void ReportMessageScreen::setBusy(bool busy) {
  m_busy = busy;
  m_send->setLoading(busy, AppButton::LoadingLook::overLabel);
  // Runs after m_busy is set, because the button's enabled state is worked out from it.
  refresh();
}

QCoro::Task<> ReportMessageScreen::send(ReportReason reason) {
  // A second start while a report is under way ends here, so one press cannot send twice.
  if (m_busy) co_return;
  QPointer<ReportMessageScreen> self(this);
  setBusy(true);
  // A comment typed under "something else" and left behind by another reason is not sent.
  const std::optional<QString> comment =
      reason == ReportReason::somethingElse ? std::optional<QString>(trimmedComment())
                                            : std::nullopt;
  const std::shared_ptr<ReportMessageUseCase> useCase = m_useCase;
  // The exception is stored because co_await is not allowed inside a catch block, and the dialogs
  // below have to be awaited.
  std::exception_ptr failure;
  try {
    co_await useCase->launch(m_nick, m_messageId, reason, comment);
  } catch (...) {
    failure = std::current_exception();
  }
  if (!self) co_return;
  if (!failure) {
    // The screen is still busy at this point, so it cannot send again while it is being replaced.
    co_await AppNavigator(this).pushReplacement(new ReportSubmittedScreen(m_nick));
    co_return;
  }
  // Must come before the dialog: its retry calls send() again, which would return at once if the
  // screen were still busy.
  setBusy(false);
  // Named: g++ 12 frees what a lambda built inside the awaited call captures twice.
  std::function<void()> retry = [self, reason] {
    // Sends the reason of the failed attempt again, while the comment is read afresh from the
    // field. If the screen has gone by then, nothing happens.
    if (self) runDetached(self->send(reason), QStringLiteral("Reporting a message"));
  };
  // Declared outside the try block so that the dialog made in a handler is still there when it is
  // awaited below. At most one of the two is filled.
  std::optional<OfflineDialog> offline;
  std::optional<ErrorDialog> dialog;
  try {
    // Thrown again only to sort it by type. The offline case is caught first, since the general
    // handler would otherwise take it if it derives from std::exception.
    std::rethrow_exception(failure);
  } catch (const OfflineException&) {
    offline.emplace(this, retry);
  } catch (const std::exception& e) {
    const AppLocalizations& texts = appTexts(this);
    dialog.emplace(
        ErrorDialog::byTitleAndException(this, e, texts.error(), texts.global_retry(), retry));
  }
  if (offline) co_await offline->show();
  if (dialog) co_await dialog->show();
}

#include "moc_report_message_screen.cpp"
