/*
 * Shows a session that is not finished, with its date and texts above and a control below that
 * depends on the status. The constructor only stores the session, the registration flag and the
 * two callbacks; retranslate() builds the visible content from them. The row never changes the
 * flag itself: a tap calls back to the owner, which has to make a new row to show the new state.
 */
#include "quitter/usecase/live_sessions/ui/list/scheduled_session_row.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "quitter/usecase/live_sessions/ui/date_widget.h"
#include "quitter/usecase/live_sessions/ui/banner/live_label.h"
#include "quitter/usecase/live_sessions/ui/registration_buttons.h"
#include "quitter/usecase/live_sessions/ui/session_texts.h"

ScheduledSessionRow::ScheduledSessionRow(LiveSession session, bool registered,
                                         std::function<void()> onToggleRegistration,
                                         std::function<void()> onAddToCalendar, QWidget* parent)
    : LocalizedWidget(parent),
      m_session(std::move(session)),
      m_registered(registered),
      m_onToggleRegistration(std::move(onToggleRegistration)),
      m_onAddToCalendar(std::move(onAddToCalendar)) {
  setObjectName("scheduled_session_row_" + m_session.id);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
}

// May run many times, so the old content is deleted first and the members are handed on without
// being moved from; the next run needs the callbacks again.
void ScheduledSessionRow::retranslate(const AppLocalizations& texts) {
  delete m_content;
  m_content = new QWidget;
  auto* column = new QVBoxLayout(m_content);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  auto* row = new QHBoxLayout;
  row->setSpacing(16);
  row->addWidget(new DateWidget(m_session.date), 0, Qt::AlignTop);
  auto* textColumn = new QVBoxLayout;
  textColumn->setSpacing(4);
  textColumn->addWidget(SessionTexts::prefix(m_session));
  textColumn->addWidget(SessionTexts::title(m_session));
  textColumn->addWidget(SessionTexts::description(m_session, 4));
  textColumn->addStretch(1);
  row->addLayout(textColumn, 1);
  column->addLayout(row);
  // Upcoming gets the buttons and live gets the label. With another status the row ends after its
  // texts, without the extra spacing.
  if (m_session.status == LiveSessionStatus::upcoming) {
    column->addSpacing(4);
    column->addWidget(new RegistrationButtons(texts, m_registered, m_onToggleRegistration,
                                              m_onAddToCalendar),
                      0, Qt::AlignTrailing);
  } else if (m_session.status == LiveSessionStatus::live) {
    column->addSpacing(4);
    column->addWidget(new LiveLabel, 0, Qt::AlignTrailing);
  }
  layout()->addWidget(m_content);
}

#include "moc_scheduled_session_row.cpp"
