#pragma once

#include "quitter/usecase/live_sessions/api/live_session.h"

class QWidget;

// What the list rows and the not-started page do with a session.
namespace SessionActions {
// Registered: its reminders are cancelled and the registration taken back; else its reminders
// are scheduled and it is registered. Neither is waited for: the buttons follow the store.
void toggleRegistration(QWidget* context, const LiveSession& session);
// Hands the session to the calendar and records it.
void addToCalendar(const LiveSession& session);
}  // namespace SessionActions
