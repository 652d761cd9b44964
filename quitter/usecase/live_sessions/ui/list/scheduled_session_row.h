#pragma once

#include <functional>

#include "common/widget/localized_widget.h"
#include "quitter/usecase/live_sessions/api/live_session.h"

// A session still to come or streaming now: its date leaf and texts, then register and add to
// calendar for an upcoming one, or the live label.
class ScheduledSessionRow : public LocalizedWidget {
  Q_OBJECT
 public:
  ScheduledSessionRow(LiveSession session, bool registered, std::function<void()> onToggleRegistration,
                      std::function<void()> onAddToCalendar, QWidget* parent = nullptr);

 protected:
  void retranslate(const AppLocalizations& texts) override;

 private:
  LiveSession m_session;
  bool m_registered;
  std::function<void()> m_onToggleRegistration;
  std::function<void()> m_onAddToCalendar;
  QWidget* m_content = nullptr;
};
