/*
 * Shows a session that has not begun, with its date leaf, texts, registration buttons and an
 * optional question box. The page is built in retranslate and built anew when the texts change,
 * while the buttons sit in a slot of their own so that a registration change replaces them alone.
 * The question box belongs to the caller, so it is taken out before an old page is deleted and put
 * into the next one.
 */
#include "quitter/usecase/live_sessions/ui/detail/session_detail_not_started_screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/utils/human_readable_time_formatter.h"
#include "common/widget/circular_progress_indicator.h"
#include "common/widget/layout/app_max_width_container.h"
#include "common/widget/layout/app_scroll_area.h"
#include "common/widget/scaffold/app_scaffold.h"
#include "common/widget/scaffold/app_transparent_scaffold.h"
#include "platform/service_registry.h"
#include "platform/time_provider.h"
#include "quitter/usecase/live_sessions/domain/live_sessions_change_notifier.h"
#include "quitter/usecase/live_sessions/ui/date_widget.h"
#include "quitter/usecase/live_sessions/ui/registration_buttons.h"
#include "quitter/usecase/live_sessions/ui/session_actions.h"
#include "quitter/usecase/live_sessions/ui/expert/session_expert_row_widget.h"
#include "quitter/usecase/live_sessions/ui/detail/session_question_input.h"
#include "quitter/usecase/live_sessions/ui/session_texts.h"

SessionDetailNotStartedScreen::SessionDetailNotStartedScreen(LiveSession session, bool loading,
                                                             SessionQuestionInput* questionInput,
                                                             QWidget* parent)
    : LocalizedWidget(parent),
      m_session(std::move(session)),
      m_loading(loading),
      m_questionInput(questionInput),
      m_notifier(getIt<LiveSessionsChangeNotifier>()),
      m_time(getIt<TimeProvider>()) {
  setObjectName("session_detail_not_started");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // A change reported before the first retranslate does nothing, as rebuildButtons returns while
  // there are no texts and no slot.
  connect(m_notifier.get(), &LiveSessionsChangeNotifier::changed, this,
          &SessionDetailNotStartedScreen::rebuildButtons);
}

void SessionDetailNotStartedScreen::retranslate(const AppLocalizations& texts) {
  m_texts = &texts;
  // Deleting the page deletes its children, so the box is detached first; otherwise the question
  // being typed would be lost with it.
  if (m_questionInput) m_questionInput->setParent(nullptr);
  delete m_page;
  // The old buttons were deleted with the page. Without this reset, rebuildButtons would touch a
  // dangling pointer.
  m_buttons = nullptr;
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(16, 16, 16, 16);
  column->setSpacing(0);
  // The indicator stands above the texts, which can already be read while the session's status is
  // still unknown.
  if (m_loading) {
    auto* progress = new CircularProgressIndicator;
    progress->setObjectName("session_detail_loading");
    progress->setFixedSize(24, 24);
    column->addWidget(progress, 0, Qt::AlignHCenter);
  }
  // Leaves a toolbar's height free above the content.
  column->addSpacing(AppScaffold::kToolbarHeight);
  auto* row = new QHBoxLayout;
  row->setSpacing(16);
  row->addWidget(new DateWidget(m_session.date), 0, Qt::AlignTop);
  auto* textColumn = new QVBoxLayout;
  textColumn->setSpacing(4);
  textColumn->addWidget(SessionTexts::prefix(m_session));
  textColumn->addWidget(SessionTexts::title(m_session));
  textColumn->addWidget(new SessionExpertRowWidget(m_session));
  auto* start = new QLabel(
      HumanReadableTimeFormatter().format(texts, m_session.date.toLocalTime(), true));
  start->setObjectName("session_detail_start");
  start->setWordWrap(true);
  textColumn->addWidget(start);
  textColumn->addSpacing(8);
  textColumn->addWidget(SessionTexts::description(m_session, std::nullopt));
  textColumn->addSpacing(8);
  row->addLayout(textColumn, 1);
  column->addLayout(row);
  // An empty place for the buttons, which rebuildButtons fills and refills without touching the
  // rest of the page.
  m_buttonsSlot = new QVBoxLayout;
  column->addLayout(m_buttonsSlot);
  column->addStretch(1);
  auto* scroll = new AppScrollArea;
  scroll->setContent(new AppMaxWidthContainer(content));

  auto* body = new QWidget;
  auto* bodyColumn = new QVBoxLayout(body);
  bodyColumn->setContentsMargins(0, 0, 0, 0);
  bodyColumn->setSpacing(0);
  bodyColumn->addWidget(scroll, 1);
  // The pointer is guarded, so a box destroyed elsewhere reads as null here. Detaching hid the
  // box, hence the explicit show.
  if (m_questionInput) {
    bodyColumn->addWidget(m_questionInput);
    m_questionInput->show();
  }
  AppTransparentScaffold::Options options;
  options.body = body;
  m_page = new AppTransparentScaffold(std::move(options));
  layout()->addWidget(m_page);
  // Runs last because it needs both the texts and the new slot.
  rebuildButtons();
}

// Replaces the buttons with a pair that reflects the current registration. It runs after a page
// build and on the notifier's changes; once the clock reaches the start time, no new buttons are
// made.
void SessionDetailNotStartedScreen::rebuildButtons() {
  if (!m_texts || !m_buttonsSlot) return;
  // A session whose start has passed takes no registration, whatever its status says.
  if (m_session.date <= m_time->now()) return;
  // The change may arrive while a click on these same buttons is still being handled, so they are
  // deleted later and hidden now, which keeps the old and new pair from showing together.
  if (m_buttons) {
    m_buttons->hide();
    m_buttons->deleteLater();
  }
  m_buttons = new RegistrationButtons(
      *m_texts, m_notifier->isRegistered(m_session.id),
      [this] { SessionActions::toggleRegistration(this, m_session); },
      [this] { SessionActions::addToCalendar(m_session); });
  m_buttonsSlot->addWidget(m_buttons, 0, Qt::AlignLeading);
}

#include "moc_session_detail_not_started_screen.cpp"
