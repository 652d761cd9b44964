#pragma once

#include <QWidget>

#include "quitter/usecase/live_sessions/api/live_session.h"

// A recorded session: the video's picture with a play mark, then its texts.
class FinishedSessionRow : public QWidget {
  Q_OBJECT
 public:
  explicit FinishedSessionRow(const LiveSession& session, QWidget* parent = nullptr);
};
