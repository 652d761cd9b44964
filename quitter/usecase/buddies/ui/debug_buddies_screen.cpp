/*
 * Shows the stored invitations and lets a developer fetch, accept, reject or clear them. The rows
 * are drawn from the database alone: a fetch or a reset changes the database, its changed signal
 * runs showInvitations(), and the rows are built anew. Accept and reject pass their request to
 * tellAndFetchAgain(), which shows the reply and starts a fetch, so a new status comes back by the
 * same path. The requests are coroutines that may outlast the screen, so they hold it through a
 * QPointer.
 */
#include "quitter/usecase/buddies/ui/debug_buddies_screen.h"

#include <QHBoxLayout>
#include <QLayoutItem>
#include <QPointer>
#include <QVBoxLayout>
#include <exception>

#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/button/app_elevated_button.h"
#include "common/widget/button/app_text_button.h"
#include "common/widget/layout/app_divider.h"
#include "common/widget/layout/app_scroll_area.h"
#include "common/widget/scaffold/app_scaffold.h"
#include "platform/detached_task.h"
#include "quitter/usecase/buddies/api/buddies_fetch_invitations_use_case.h"
#include "quitter/usecase/buddies/data/buddies_confirm_request_use_case.h"
#include "quitter/usecase/buddies/data/buddies_delete_request_use_case.h"
#include "quitter/usecase/buddies/data/buddies_invitations_database.h"
#include "quitter/usecase/profile/api/avatar_url_generator.h"
#include "quitter/widgets/avatar_circle.h"
#include "quitter/widgets/show_toast.h"

namespace {

ThemedTextLabel* debugBuddiesText(const QString& text) {
  auto* label = new ThemedTextLabel(
      text, [](const QWidget* w) { return AppThemeData::of(w).textTheme.bodyMedium; });
  // Nicks and picture addresses are shown literally; text that looks like HTML would otherwise be
  // rendered as rich text.
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  return label;
}

AppElevatedButton* debugBuddiesButton(const QString& label, std::function<void()> onPressed) {
  auto* button = new AppElevatedButton(label, std::move(onPressed));
  // The label doubles as the object name, which is how the tests find the button, so changing a
  // label means changing them too.
  button->setObjectName(label);
  button->setFillsWidth(true);
  return button;
}

}  // namespace

DebugBuddiesScreen::DebugBuddiesScreen(Services services, QWidget* parent)
    : QWidget(parent), m_services(std::move(services)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  QWidget* body = nullptr;
  // Signed out, signedInBody() is not run: m_rows stays null and nothing is connected to the
  // database, so showInvitations() is not reached.
  if (m_services.signedIn) {
    body = signedInBody();
  } else {
    auto* message = debugBuddiesText("No credentials found, login first");
    message->setAlignment(Qt::AlignCenter);
    body = message;
  }
  AppScaffold::Options options;
  options.title = QStringLiteral("Buddies");
  options.body = body;
  layout->addWidget(new AppScaffold(options));
}

QString DebugBuddiesScreen::statusName(const BuddiesInvitation& invitation) {
  // There is no default case, which lets a compiler warn when a status is added. A value outside
  // the cases falls through to the last return and reads as awaiting your answer.
  switch (invitation.status) {
    case BuddiesInvitationStatus::awaitingPeerAnswer:
      return QStringLiteral("AwaitingPeerAnswer");
    case BuddiesInvitationStatus::accepted:
      return QStringLiteral("Accepted");
    case BuddiesInvitationStatus::rejectedByYou:
      return QStringLiteral("RejectedByYou");
    case BuddiesInvitationStatus::awaitingYourAnswer:
      break;
  }
  return QStringLiteral("AwaitingYourAnswer");
}

QWidget* DebugBuddiesScreen::signedInBody() {
  auto* body = new QWidget;
  auto* column = new QVBoxLayout(body);
  column->setContentsMargins(16, 0, 16, 16);
  column->setSpacing(8);

  auto* scrolled = new QWidget;
  auto* list = new QVBoxLayout(scrolled);
  list->setContentsMargins(0, 16, 0, 16);
  list->setSpacing(8);
  list->addWidget(debugBuddiesButton("Check buddies invitations", [this] { fetchInvitations(); }));
  m_rows = new QVBoxLayout;
  m_rows->setSpacing(0);
  list->addLayout(m_rows);
  list->addStretch();
  column->addWidget(new AppScrollArea(scrolled), 1);
  column->addWidget(
      debugBuddiesButton("Clear invitations cache", [this] { m_services.invitations->reset(); }));

  connect(m_services.invitations.get(), &BuddiesInvitationsDatabase::changed, this,
          &DebugBuddiesScreen::showInvitations);
  // The signal reports only later changes, so the invitations already stored are drawn once by
  // hand. m_rows has to exist by now.
  showInvitations();
  return body;
}

void DebugBuddiesScreen::showInvitations() {
  // A row may be the one whose button is being pressed: it goes once that is over.
  while (QLayoutItem* item = m_rows->takeAt(0)) {
    if (QWidget* row = item->widget()) {
      // Deletion waits for the event loop, so the old row is hidden now; it would otherwise stay
      // visible beside the new ones.
      row->hide();
      row->deleteLater();
    }
    // takeAt() hands over the layout item, which does not own its widget, so the two are disposed
    // of separately.
    delete item;
  }
  for (const BuddiesInvitation& invitation : m_services.invitations->invitations()) {
    m_rows->addWidget(invitationRow(invitation));
  }
}

QWidget* DebugBuddiesScreen::invitationRow(const BuddiesInvitation& invitation) {
  auto* row = new QWidget;
  row->setObjectName("debug_buddies_invitation");
  auto* column = new QVBoxLayout(row);
  column->setContentsMargins(0, 8, 0, 0);
  column->setSpacing(4);
  auto* details = new QHBoxLayout;
  details->setSpacing(16);
  auto* avatar = new AvatarCircle(24);
  avatar->setNetworkPicture(AvatarUrlGenerator().smallSizeUrl(invitation.otherAvatar));
  details->addWidget(avatar, 0, Qt::AlignTop);
  auto* texts = new QVBoxLayout;
  texts->setSpacing(2);
  texts->addWidget(debugBuddiesText("Id: " + QString::number(invitation.id)));
  texts->addWidget(debugBuddiesText("From: " + invitation.otherNick));
  texts->addWidget(debugBuddiesText(invitation.otherAvatar.value_or(QStringLiteral("null"))));
  texts->addWidget(debugBuddiesText(statusName(invitation)));
  details->addLayout(texts, 1);
  column->addLayout(details);

  auto* buttons = new QHBoxLayout;
  // The nick is copied into the callback, because the invitation is only a reference into the list
  // being walked while the rows are built.
  auto* accept = new AppTextButton("Accept", [this, nick = invitation.otherNick] {
    runDetached(tellAndFetchAgain(this, m_services.confirm->launch(nick)),
                "Accepting the invitation failed");
  });
  accept->setObjectName("debug_buddies_accept");
  auto* reject =
      new AppTextButton("Reject", [this, id = invitation.id, nick = invitation.otherNick] {
        runDetached(tellAndFetchAgain(this, m_services.remove->launch(id, nick)),
                    "Rejecting the invitation failed");
      });
  reject->setObjectName("debug_buddies_reject");
  buttons->addStretch();
  buttons->addWidget(accept);
  buttons->addStretch();
  buttons->addWidget(reject);
  buttons->addStretch();
  column->addLayout(buttons);
  column->addSpacing(16);
  column->addWidget(new AppDivider);
  return row;
}

// Static, with the screen as a QPointer parameter: the coroutine keeps its own copy of the pointer
// and can go on after the screen is closed. A request that throws skips both the toast and the new
// fetch.
QCoro::Task<> DebugBuddiesScreen::tellAndFetchAgain(QPointer<DebugBuddiesScreen> self,
                                                    QCoro::Task<QString> request) {
  const QString reply = co_await std::move(request);
  // The screen may have been closed while the request was under way; the request has still been
  // carried out, only the telling is dropped.
  if (!self) co_return;
  // Run detached so that the fetch starts at once instead of waiting for the toast to finish.
  runDetached(showToast(self, reply), "The toast failed");
  self->fetchInvitations();
}

void DebugBuddiesScreen::fetchInvitations() {
  QPointer<DebugBuddiesScreen> self(this);
  // The lambda takes what it needs as parameters, not captures: parameters are copied into the
  // coroutine's frame, while the lambda object itself is gone once this statement ends, with the
  // fetch still waiting.
  runDetached(
      [](QPointer<DebugBuddiesScreen> self,
         std::shared_ptr<BuddiesFetchInvitationsUseCase> fetch) -> QCoro::Task<> {
        try {
          co_await fetch->launch();
        } catch (const std::exception& e) {
          // C++ does not allow co_await inside a catch block, so the toast runs detached. Success
          // shows nothing here, as the rows follow the database.
          if (self) runDetached(showToast(self, QString::fromUtf8(e.what())), "The toast failed");
        }
      }(self, m_services.fetch),
      "Fetching the invitations failed");
}

#include "moc_debug_buddies_screen.cpp"
