#pragma once

#include <QWidget>

#include "quitter/usecase/live_sessions/api/live_session.h"

// The session's expert, picture and name; a tap opens the expert's page.
class SessionExpertRowWidget : public QWidget {
  Q_OBJECT
 public:
  explicit SessionExpertRowWidget(LiveSession session, QWidget* parent = nullptr);
};
