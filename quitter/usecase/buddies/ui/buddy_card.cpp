/*
 * Shows a line of text beside a red dot, with the buddy button for the same nick below. The text
 * and the button follow the invitations database separately: the card only rewrites its label,
 * while BuddyInvitationButton replaces its own content.
 */
#include "quitter/usecase/buddies/ui/buddy_card.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/app_texts.h"
#include "common/widget/layout/app_container.h"
#include "common/widget/layout/red_dot.h"
#include "platform/service_registry.h"
#include "quitter/usecase/buddies/data/buddies_invitations_database.h"
#include "quitter/usecase/buddies/ui/buddy_invitation_button.h"

BuddyCard::BuddyCard(QString nick, QWidget* parent)
    : LocalizedWidget(parent), m_nick(std::move(nick)) {
  setObjectName("buddy_card");
  // The label starts empty and gets its words from updateText(), after a language update or a
  // database change.
  m_text = new ThemedTextLabel(QString(), [](const QWidget* w) {
    return AppThemeData::of(w).textTheme.bodyMedium;
  });
  m_text->setObjectName("buddy_card_text");
  m_text->setWordWrap(true);
  auto* inside = new QWidget;
  auto* column = new QVBoxLayout(inside);
  column->setContentsMargins(15, 15, 15, 15);
  column->setSpacing(8);
  auto* line = new QHBoxLayout;
  line->setContentsMargins(16, 0, 12, 0);
  line->setSpacing(12);
  line->addWidget(new RedDot, 0, Qt::AlignVCenter);
  line->addWidget(m_text, 1);
  column->addLayout(line);
  auto* buttonRow = new QHBoxLayout;
  buttonRow->setContentsMargins(0, 0, 12, 0);
  buttonRow->addStretch(1);
  // Passing true selects the profile wording, for example \"Accept\" instead of \"Confirm\".
  buttonRow->addWidget(new BuddyInvitationButton(m_nick, true));
  column->addLayout(buttonRow);
  auto* card = new AppContainer(inside);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 8, 0, 8);
  outer->addWidget(card);
  connect(getIt<BuddiesInvitationsDatabase>().get(), &BuddiesInvitationsDatabase::changed, this,
          &BuddyCard::updateText);
}

QString BuddyCard::text() const { return m_text->text(); }

void BuddyCard::retranslate(const AppLocalizations&) { updateText(); }

void BuddyCard::updateText() {
  const AppLocalizations& texts = appTexts(this);
  // Only a request awaiting the user's own answer names the other member. No invitation, one the
  // user sent and an accepted one all give the general line, so the text also returns to it once a
  // request is answered.
  m_text->setText(getIt<BuddiesInvitationsDatabase>()->isAwaitingMyAnswer(m_nick)
                      ? texts.buddies_user_wants_to_be_your_buddy(m_nick)
                      : texts.buddies_fight_tobacco_together());
}

#include "moc_buddy_card.cpp"
