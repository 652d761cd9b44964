#pragma once

#include <QWidget>

#include "quitter/usecase/live_sessions/api/live_session.h"

// Under a session's video: its prefix, title, expert and description.
class SessionInfoWidget : public QWidget {
  Q_OBJECT
 public:
  explicit SessionInfoWidget(const LiveSession& session, bool spaceBelow, QWidget* parent = nullptr);
};
