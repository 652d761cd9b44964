#pragma once

#include <QObject>
#include <optional>

#include "quitter/usecase/live_sessions/api/live_session.h"

// Whether the live-session banner shows, for which session and how many minutes before its start
// (none: it streams now). Hiding keeps the last session and minutes for a closing animation.
class LiveSessionBannerChangeNotifier : public QObject {
  Q_OBJECT
 public:
  bool isVisible() const { return m_visible; }
  const std::optional<LiveSession>& session() const { return m_session; }
  std::optional<int> minutes() const { return m_minutes; }

  void showStreaming(const LiveSession& session);
  void show(const LiveSession& session, std::optional<int> minutes);
  void hide();

 signals:
  void changed();

 private:
  std::optional<LiveSession> m_session;
  std::optional<int> m_minutes;
  bool m_visible = false;
};
