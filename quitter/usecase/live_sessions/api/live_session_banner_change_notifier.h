#pragma once

#include <QObject>
#include <optional>

#include "quitter/usecase/live_sessions/api/live_session.h"

// Whether the live-session banner shows, and with which session.
class LiveSessionBannerChangeNotifier : public QObject {
  Q_OBJECT
 public:
  bool isVisible() const { return m_session.has_value(); }
  const std::optional<LiveSession>& session() const { return m_session; }
  void setSession(std::optional<LiveSession> session);

 signals:
  void changed();

 private:
  std::optional<LiveSession> m_session;
};
