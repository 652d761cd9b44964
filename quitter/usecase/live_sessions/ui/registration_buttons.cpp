/*
 * Lays out two text buttons and hands each the callback it was given. The widget keeps no
 * registration state of its own: the flag is read once, while building, so showing a changed
 * registration takes a new widget.
 */
#include "quitter/usecase/live_sessions/ui/registration_buttons.h"

#include <QHBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/widget/button/app_text_button.h"

RegistrationButtons::RegistrationButtons(const AppLocalizations& texts, bool registered,
                                         std::function<void()> onToggleRegistration,
                                         std::function<void()> onAddToCalendar, QWidget* parent)
    : QWidget(parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(8);
  auto* toggle = new AppTextButton(registered ? texts.live_session_unregister_button()
                                              : texts.live_session_register_button(),
                                   std::move(onToggleRegistration));
  // The object name follows the flag as the label does, so a lookup by name must know which state
  // the row was built in.
  toggle->setObjectName(registered ? "live_session_unregister" : "live_session_register");
  row->addWidget(toggle);
  auto* calendar = new AppTextButton(texts.live_session_add_to_calendar_button(),
                                     std::move(onAddToCalendar));
  calendar->setObjectName("live_session_add_to_calendar");
  row->addWidget(calendar);
}

#include "moc_registration_buttons.cpp"
