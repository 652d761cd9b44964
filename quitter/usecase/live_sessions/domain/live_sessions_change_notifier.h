#pragma once

#include <QObject>
#include <QStringList>
#include <optional>
#include <vector>

#include "quitter/usecase/live_sessions/api/live_session.h"

// What the screens and the home watch of the live sessions: the last loaded list (all
// languages; none before the first load), the ids registered for and the session streaming now.
class LiveSessionsChangeNotifier : public QObject {
  Q_OBJECT
 public:
  const std::optional<std::vector<LiveSession>>& sessions() const { return m_sessions; }
  const QStringList& registeredSessions() const { return m_registered; }
  bool isRegistered(const QString& id) const { return m_registered.contains(id); }
  const std::optional<LiveSession>& streamingSession() const { return m_streaming; }

  void setSessions(std::vector<LiveSession> sessions);
  // The loaded list in the user's language; empty before the first load.
  std::vector<LiveSession> getLiveSessions(const QString& language) const;
  void setSessionStatus(const QString& id, LiveSessionStatus status);
  // Notifies only when another session (by id), or none after one, streams.
  void setStreamingSession(std::optional<LiveSession> session);
  void setRegisteredSessions(QStringList ids);

 signals:
  void changed();

 private:
  std::optional<std::vector<LiveSession>> m_sessions;
  QStringList m_registered;
  std::optional<LiveSession> m_streaming;
};
