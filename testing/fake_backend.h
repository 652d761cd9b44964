#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QtHttpServer/QAbstractHttpServer>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QTcpSocket;

// The product's back end for tests: an HTTP server on 127.0.0.1 (ephemeral port) answering the
// requests below "/velmora-server/" from small in-memory state. It checks the bearer token like
// the real one, can be told to fail, and records every request.
class FakeBackend : public QAbstractHttpServer {
  Q_OBJECT
 public:
  using Pairs = QList<QPair<QString, QString>>;

  struct Part {
    QString name;
    QString fileName;
    QByteArray contentType;
    QByteArray data;
  };

  struct Request {
    QByteArray method;
    QString path;  // below the base address, e.g. "session/list"
    Pairs query;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    Pairs form;  // a form-encoded body
    QList<Part> parts;  // a multipart body

    std::optional<QByteArray> header(const QByteArray& name) const;
    std::optional<QString> queryValue(const QString& key) const;
    std::optional<QString> formValue(const QString& key) const;
    QList<QString> queryKeys() const;
    QList<QString> formKeys() const;
  };

  struct Reply {
    int status = 200;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
  };

  struct Session {
    QString jwtId;
    QString accessToken;
    QString refreshToken;
    qint64 creationDate = 0;
    qint64 lastUseDate = 0;
    QString deviceName;
    QString os;
    std::optional<QString> locationCountry;
    std::optional<QString> locationCity;
    std::optional<QString> locationRegion;
    bool accessExpired = false;
    // The account the session belongs to (FakeAccounts); 0 for a session of no account.
    qint64 userId = 0;
  };

  enum class Access { anyone, signedIn };
  // Answers a request; `session` is the caller's session for routes that need one.
  using Handler = std::function<Reply(const Request& request, Session* session)>;

  // How to treat the next request to a path; without a reply the route answers.
  struct Override {
    enum class Action { answer, drop, hold };
    Action action = Action::answer;
    std::optional<Reply> reply;
    std::chrono::milliseconds delay{0};
  };

  explicit FakeBackend(QObject* parent = nullptr);
  // On a given port (0: an ephemeral one); port() is 0 when it cannot listen there.
  explicit FakeBackend(quint16 port, QObject* parent = nullptr);
  ~FakeBackend() override;

  QString baseAddress() const;
  quint16 port() const { return m_port; }

  // Whose sessions may moderate: every "admin/*", ban and unban request of anyone else is refused
  // (403) whatever its route; without an answer nobody may (FakeAccounts answers by role).
  std::function<bool(const Session& session)> isModerator;

  // Routes: later features add theirs. A signed-in route answers 401 without a valid token.
  void addRoute(const QString& path, const QByteArray& method, Access access, Handler handler);

  // The account's sessions. Tokens are unique per session and rotate on refresh.
  Session addSession(const QString& deviceName = "Test device", const QString& os = "i");
  QList<Session>& sessions() { return m_sessions; }
  Session* sessionByAccessToken(const QString& token);
  void expireAccessToken(const QString& token);

  // Scripted answers for the next requests to a path, in order; each is used once.
  void answerNext(const QString& path, Reply reply);
  void answerNextStatus(const QString& path, int status);
  void answerNextResultCode(const QString& path, qint64 code);
  void delayNext(const QString& path, std::chrono::milliseconds delay);
  void dropNext(const QString& path);
  // The next request to the path waits until releaseHeld(), then gets its route's answer.
  void holdNext(const QString& path);
  int heldCount() const { return static_cast<int>(m_held.size()); }
  void releaseHeld();
  // Closes the held requests' connections without an answer.
  void dropHeld();

  QByteArray exportData;
  // What "remote_config" answers (GET, no session needed): the app's remote configuration.
  QJsonObject remoteConfig;
  QList<QByteArray> uploadedImages;
  // What "locationInfo" answers (GET, no session needed): where the caller's address is.
  QJsonObject locationInfo{{"continent", "Europe"},  {"country", "NL"},
                           {"region", "North Holland"}, {"regionCode", "NH"},
                           {"city", "Amsterdam"},   {"currency", "EUR"},
                           {"timezone", "Europe/Amsterdam"}};
  // What "dictionary/search" answers for a word (lower case); other words get {"word": word}.
  QHash<QString, QJsonObject> dictionary;

  // What "liveSessions/selected" answers; "liveSessions/status" answers a session's status from
  // `liveSessionStatuses` in double quotes ("Upcoming" when not named); "liveSessions/streamingNow"
  // answers `liveSessionStreamingNow` (empty: nothing streams). "liveSessions/saveQuestion" takes
  // any question.
  QJsonArray liveSessions;
  QHash<QString, QString> liveSessionStatuses;
  QByteArray liveSessionStreamingNow;

  const QList<Request>& requests() const { return m_requests; }
  QList<Request> requestsTo(const QString& path) const;
  void clearRequests() { m_requests.clear(); }

 protected:
  bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
  void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

 private:
  struct Route {
    QByteArray method;
    Access access;
    Handler handler;
  };
  struct Held;

  void addStandardRoutes();
  Reply answer(const Request& request);
  void schedule(const QString& path, Override override);
  static void respond(QHttpServerResponder& responder, const Reply& reply);
  static Request parse(const QHttpServerRequest& request, const QString& path);

  quint16 m_port = 0;
  int m_nextId = 1;
  QHash<QString, Route> m_routes;
  QHash<QString, QList<Override>> m_overrides;
  QList<Session> m_sessions;
  QList<Request> m_requests;
  std::vector<std::unique_ptr<Held>> m_held;
};
