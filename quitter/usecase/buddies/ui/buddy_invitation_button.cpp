/*
 * Shows the one control that fits the relation between the signed-in user and a nick. Changes to
 * the invitations, the account or the language all lead to rebuild(), which drops the current form
 * and makes a new one from the stored state, so no form has to update itself.
 */
#include "quitter/usecase/buddies/ui/buddy_invitation_button.h"

#include <QHBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/widget/app_texts.h"
#include "platform/service_registry.h"
#include "quitter/usecase/buddies/data/buddies_invitations_database.h"
#include "quitter/usecase/buddies/ui/accept_buddy_button.h"
#include "quitter/usecase/buddies/ui/add_buddy_button.h"
#include "quitter/usecase/buddies/ui/cancel_buddy_invitation_button.h"
#include "quitter/usecase/buddies/ui/delete_buddy_request_button.h"
#include "quitter/usecase/buddies/ui/remove_buddy_button.h"
#include "quitter/usecase/credentials/api/credentials_database.h"

BuddyInvitationButton::BuddyInvitationButton(QString nick, bool onProfileScreen, QWidget* parent)
    : LocalizedWidget(parent), m_nick(std::move(nick)), m_onProfileScreen(onProfileScreen) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
  connect(getIt<BuddiesInvitationsDatabase>().get(), &BuddiesInvitationsDatabase::changed, this,
          &BuddyInvitationButton::rebuild);
  connect(getIt<CredentialsDatabase>().get(), &CredentialsDatabase::changed, this,
          &BuddyInvitationButton::rebuild);
}

void BuddyInvitationButton::retranslate(const AppLocalizations&) { rebuild(); }

void BuddyInvitationButton::rebuild() {
  // Deletion is put off because the change may come from an action that this very form is still
  // running.
  if (m_current) {
    m_current->hide();
    m_current->deleteLater();
  }
  // Cleared before the early return below, so current() is null when signed out or on the user's
  // own nick.
  m_current = nullptr;
  const AppLocalizations& texts = appTexts(this);
  const std::optional<Credentials>& account = getIt<CredentialsDatabase>()->credentials();
  if (!account || account->nick() == m_nick) return;
  const std::shared_ptr<BuddiesInvitationsDatabase> invitations = getIt<BuddiesInvitationsDatabase>();
  const std::optional<BuddiesInvitation> invitation = invitations->getInvitationForUser(m_nick);
  // Without an invitation the id is 0 and the nick is the one given to the constructor.
  const qint64 id = invitation ? invitation->id : 0;
  const QString nick = invitation ? invitation->otherNick : m_nick;
  if (invitations->isABuddy(m_nick)) {
    m_current = new RemoveBuddyButton(id, nick, texts, this);
  } else if (invitations->isAwaitingPeerAnswer(m_nick)) {
    m_current = new CancelBuddyInvitationButton(id, nick, texts, this);
  } else if (invitations->isAwaitingMyAnswer(m_nick)) {
    // The two answer buttons share a container, so that m_current is a single widget to hide and
    // replace.
    auto* answers = new QWidget(this);
    auto* row = new QHBoxLayout(answers);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addSpacing(8);
    row->addWidget(new AcceptBuddyButton(m_nick, m_onProfileScreen, texts, answers));
    row->addWidget(new DeleteBuddyRequestButton(id, nick, texts, answers));
    answers->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    m_current = answers;
  } else {
    // Reached without an invitation and also after the user rejected one, so a rejected member can
    // still be added.
    m_current = new AddBuddyButton(m_nick, texts, this);
  }
  m_current->setObjectName("buddy_invitation_button_content");
  layout()->addWidget(m_current);
  // A child added to a parent already on screen is not visible at once; this shows it without
  // waiting for the event loop.
  m_current->show();
}

#include "moc_buddy_invitation_button.cpp"
