/*
 * Serves scripted or routed answers over HTTP from state in memory. A request below the prefix is
 * parsed and recorded, then takes the oldest override queued for its path, if there is one. That
 * override can drop it, park it in m_held or supply its reply; otherwise answer() checks access
 * and runs the route's handler. Token checks and session routes share m_sessions, and one counter
 * numbers session ids and tokens. Without a scripted reply, a held or delayed request is answered
 * from the state at its release, not at its arrival.
 */
#include "testing/fake_backend.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>
#include <QtHttpServer/QHttpServerRequest>
#include <QtHttpServer/QHttpServerResponder>

namespace {

// The trailing slash matters: what follows it is the route key, so "/velmora-server/session/list"
// becomes "session/list".
const QString kPrefix = QStringLiteral("/velmora-server/");

FakeBackend::Pairs decodeForm(const QByteArray& encoded) {
  // Form encoding: '+' is a blank, so it must go before the percent-decoding.
  QUrlQuery query(QString::fromLatin1(QByteArray(encoded).replace('+', "%20")));
  // A plus sign sent as %2B survives the replacement above: "a+b%2Bc" gives "a b+c".
  return query.queryItems(QUrl::FullyDecoded);
}

// The first pair wins when a key is repeated. A key sent without text gives an empty string, while
// nullopt means that the key was not sent.
std::optional<QString> find(const FakeBackend::Pairs& pairs, const QString& key) {
  for (const auto& [k, v] : pairs) {
    if (k == key) return v;
  }
  return std::nullopt;
}

// Keeps the order sent and repeated keys, so tests can check both.
QList<QString> keysOf(const FakeBackend::Pairs& pairs) {
  QList<QString> keys;
  for (const auto& pair : pairs) keys << pair.first;
  return keys;
}

// The result is compared with the method a route was registered for, so "OTHER" (HEAD or PATCH,
// for instance) ends in 405 on the standard routes.
QByteArray methodName(QHttpServerRequest::Method method) {
  switch (method) {
    case QHttpServerRequest::Method::Get: return "GET";
    case QHttpServerRequest::Method::Post: return "POST";
    case QHttpServerRequest::Method::Put: return "PUT";
    case QHttpServerRequest::Method::Delete: return "DELETE";
    default: return "OTHER";
  }
}

QString dispositionParameter(const QByteArray& disposition, const QString& name) {
  // The name must start the text or follow a semicolon; otherwise asking for "name" would also
  // match inside filename="a.png". A missing parameter gives an empty string.
  const QRegularExpression pattern("(?:^|;)\\s*" + name + "=\"([^\"]*)\"");
  return pattern.match(QString::fromUtf8(disposition)).captured(1);
}

// Steps from one delimiter to the next and cuts out what lies between. Without a boundary there
// are no parts; when the body ends early, the parts already complete are kept and the unfinished
// one is left out.
QList<FakeBackend::Part> parseMultipart(const QByteArray& body, const QByteArray& contentType) {
  QList<FakeBackend::Part> parts;
  const qsizetype at = contentType.indexOf("boundary=");
  if (at < 0) return parts;
  QByteArray boundary = contentType.mid(at + 9).trimmed();
  // The boundary may be quoted in the header, but the body uses it without the quotes.
  if (boundary.startsWith('"')) boundary = boundary.mid(1, boundary.size() - 2);
  const QByteArray delimiter = "--" + boundary;
  qsizetype position = body.indexOf(delimiter);
  while (position >= 0) {
    position += delimiter.size();
    if (body.mid(position, 2) == "--") break;  // the closing delimiter
    position += 2;                             // CRLF after the delimiter
    // The line break before a delimiter belongs to the delimiter. Searching for both together
    // keeps those two bytes out of the part's data, which matters for images compared byte by
    // byte.
    const qsizetype next = body.indexOf("\r\n" + delimiter, position);
    if (next < 0) break;
    const QByteArray chunk = body.mid(position, next - position);
    const qsizetype split = chunk.indexOf("\r\n\r\n");
    FakeBackend::Part part;
    // Splitting at '\n' leaves a '\r' on the lines, which trimmed() removes from the values.
    for (const QByteArray& line : chunk.left(split).split('\n')) {
      const qsizetype colon = line.indexOf(':');
      const QByteArray name = line.left(colon).trimmed().toLower();
      const QByteArray value = line.mid(colon + 1).trimmed();
      if (name == "content-disposition") {
        part.name = dispositionParameter(value, "name");
        part.fileName = dispositionParameter(value, "filename");
      } else if (name == "content-type") {
        part.contentType = value;
      }
    }
    // Skips the four bytes of the blank line (CRLF CRLF) between headers and data.
    part.data = chunk.mid(split + 4);
    parts << part;
    // Moves past the CRLF only, so that position is again at the start of a delimiter, as the loop
    // expects: with next at 50, it continues at 52.
    position = next + 2;
  }
  return parts;
}

// Absent text becomes an explicit JSON null, so the key stays in the object.
QJsonValue optionalText(const std::optional<QString>& text) {
  return text ? QJsonValue(*text) : QJsonValue(QJsonValue::Null);
}

}  // namespace

// A request waiting for its answer. An empty reply means that the route is asked on release. The
// socket pointer turns null when the connection object is destroyed, and must be tested before the
// responder is used.
struct FakeBackend::Held {
  Request request;
  std::optional<Reply> reply;
  QHttpServerResponder responder;
  QPointer<QTcpSocket> socket;
};

// Header names are compared without regard to case, as HTTP requires; the first match wins.
std::optional<QByteArray> FakeBackend::Request::header(const QByteArray& name) const {
  for (const auto& [k, v] : headers) {
    if (k.compare(name, Qt::CaseInsensitive) == 0) return v;
  }
  return std::nullopt;
}

std::optional<QString> FakeBackend::Request::queryValue(const QString& key) const {
  return find(query, key);
}

// The form is filled only for a form-encoded body, so a multipart or JSON request gives nullopt
// for every key.
std::optional<QString> FakeBackend::Request::formValue(const QString& key) const {
  return find(form, key);
}

QList<QString> FakeBackend::Request::queryKeys() const { return keysOf(query); }

QList<QString> FakeBackend::Request::formKeys() const { return keysOf(form); }

FakeBackend::FakeBackend(QObject* parent) : FakeBackend(0, parent) {}

FakeBackend::FakeBackend(quint16 port, QObject* parent) : QAbstractHttpServer(parent) {
  // listen() answers -1 as a port when it cannot bind.
  const quint16 bound = listen(QHostAddress::LocalHost, port);
  // A failed listen() reads as 65535 in a quint16. For port 0 that value marks the failure; a
  // given port must come back unchanged, so asking for 8080 and getting 65535 leaves m_port at 0.
  m_port = (port != 0 ? bound == port : bound != quint16(-1)) ? bound : 0;
  addStandardRoutes();
}

// Defined here because destroying m_held needs the complete Held type, which the header only
// declares.
FakeBackend::~FakeBackend() = default;

QString FakeBackend::baseAddress() const {
  return QStringLiteral("http://127.0.0.1:%1/velmora-server").arg(m_port);
}

// A path has one route: adding it again replaces the earlier method, access and handler, which
// also lets a test replace a standard route.
void FakeBackend::addRoute(const QString& path, const QByteArray& method, Access access,
                           Handler handler) {
  m_routes.insert(path, Route{method, access, std::move(handler)});
}

// Returns a copy: changes to it do not reach the backend's own session, which
// sessionByAccessToken() gives. One number serves all three values, so the first session has
// jwt-1, access-1 and refresh-1.
FakeBackend::Session FakeBackend::addSession(const QString& deviceName, const QString& os) {
  const int id = m_nextId++;
  const qint64 now = QDateTime::currentMSecsSinceEpoch();
  Session session;
  session.jwtId = QStringLiteral("jwt-%1").arg(id);
  session.accessToken = QStringLiteral("access-%1").arg(id);
  session.refreshToken = QStringLiteral("refresh-%1").arg(id);
  session.creationDate = now;
  session.lastUseDate = now;
  session.deviceName = deviceName;
  session.os = os;
  m_sessions << session;
  return session;
}

// The pointer goes into m_sessions, so do not keep it across adding or removing sessions. Expired
// sessions are found too; callers check accessExpired themselves.
FakeBackend::Session* FakeBackend::sessionByAccessToken(const QString& token) {
  for (auto& session : m_sessions) {
    if (session.accessToken == token) return &session;
  }
  return nullptr;
}

// Only marks the session: its requests then get 401, while its refresh token still works and
// clears the mark. An unknown token changes nothing.
void FakeBackend::expireAccessToken(const QString& token) {
  if (Session* session = sessionByAccessToken(token)) session->accessExpired = true;
}

// Each path has its own queue, keyed without the server prefix, and one request uses up one entry.
void FakeBackend::schedule(const QString& path, Override override) {
  m_overrides[path].append(std::move(override));
}

// A scripted reply skips answer() altogether: no token or method check is made and no handler
// changes any state.
void FakeBackend::answerNext(const QString& path, Reply reply) {
  schedule(path, Override{Override::Action::answer, std::move(reply), {}});
}

void FakeBackend::answerNextStatus(const QString& path, int status) {
  answerNext(path, Reply{status, {}, {}});
}

void FakeBackend::answerNextResultCode(const QString& path, qint64 code) {
  answerNext(path, Reply{200, QByteArray::number(code), {}});
}

// Without a reply in the override, the route runs when the delay ends. A delay of zero is answered
// at once.
void FakeBackend::delayNext(const QString& path, std::chrono::milliseconds delay) {
  schedule(path, Override{Override::Action::answer, std::nullopt, delay});
}

void FakeBackend::dropNext(const QString& path) {
  schedule(path, Override{Override::Action::drop, std::nullopt, {}});
}

void FakeBackend::holdNext(const QString& path) {
  schedule(path, Override{Override::Action::hold, std::nullopt, {}});
}

// Answers the waiting requests in order of arrival, delayed ones included; their timers later find
// nothing to do. The list is moved out first, so that the loop does not depend on m_held while
// handlers run.
void FakeBackend::releaseHeld() {
  auto held = std::move(m_held);
  m_held.clear();
  for (auto& item : held) {
    // When the client's socket is gone, the route is not run either, so its side effects do not
    // happen.
    if (item->socket) respond(item->responder, item->reply ? *item->reply : answer(item->request));
  }
}

// Also cuts off delayed requests, not just those from holdNext().
void FakeBackend::dropHeld() {
  auto held = std::move(m_held);
  m_held.clear();
  for (auto& item : held) {
    if (item->socket) item->socket->abort();
  }
}

QList<FakeBackend::Request> FakeBackend::requestsTo(const QString& path) const {
  QList<Request> matching;
  for (const auto& request : m_requests) {
    if (request.path == path) matching << request;
  }
  return matching;
}

// Returning false passes the request on to missingHandler(), so requests outside the prefix get
// 404 and are not recorded.
bool FakeBackend::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
  const QString fullPath = request.url().path();
  if (!fullPath.startsWith(kPrefix)) return false;
  const Request parsed = parse(request, fullPath.mid(kPrefix.size()));
  // Recorded before the override is applied, so that dropped and held requests count as well.
  m_requests << parsed;

  Override override;
  auto scripted = m_overrides.find(parsed.path);
  if (scripted != m_overrides.end() && !scripted->isEmpty()) override = scripted->takeFirst();

  if (override.action == Override::Action::drop) {
    // The abort waits for the next turn of the event loop, when the server code that called this
    // function has returned. With the socket as context, nothing runs if it is destroyed before
    // then.
    QTimer::singleShot(0, socket, [socket] { socket->abort(); });
    return true;
  }
  QHttpServerResponder responder = makeResponder(request, socket);
  if (override.action == Override::Action::hold || override.delay.count() > 0) {
    m_held.push_back(std::make_unique<Held>(
        Held{parsed, override.reply, std::move(responder), QPointer<QTcpSocket>(socket)}));
    // A held request gets no timer and stays until releaseHeld() or dropHeld().
    if (override.action == Override::Action::answer) {
      Held* item = m_held.back().get();
      // The raw pointer is only compared, never followed: by the time the timer fires, the request
      // may have been released or dropped already.
      QTimer::singleShot(override.delay, this, [this, item] {
        for (auto it = m_held.begin(); it != m_held.end(); ++it) {
          if (it->get() != item) continue;
          // Taken out of the list before answering, so that heldCount() no longer includes it and
          // a handler cannot find it there.
          std::unique_ptr<Held> due = std::move(*it);
          m_held.erase(it);
          if (due->socket) respond(due->responder, due->reply ? *due->reply : answer(due->request));
          return;
        }
      });
    }
    return true;
  }
  respond(responder, override.reply ? *override.reply : answer(parsed));
  return true;
}

void FakeBackend::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
  QHttpServerResponder responder = makeResponder(request, socket);
  respond(responder, Reply{404, {}, {}});
}

// The order of checks decides the status: moderation first, then unknown path (404), wrong method
// (405) and missing session (401). A signed-in caller who may not moderate therefore gets 403 for
// any "admin/" path, even one without a route.
FakeBackend::Reply FakeBackend::answer(const Request& request) {
  if (request.path.startsWith("admin/") || request.path == "users/ban" ||
      request.path == "users/banForever" || request.path == "users/unban") {
    const QByteArray authorization = request.header("Authorization").value_or(QByteArray());
    const Session* caller = authorization.startsWith("Bearer ")
                                ? sessionByAccessToken(QString::fromUtf8(authorization.mid(7)))
                                : nullptr;
    if (!caller || caller->accessExpired) return Reply{401, {}, {}};
    if (!isModerator || !isModerator(*caller)) return Reply{403, "Forbidden", {}};
  }
  const auto route = m_routes.constFind(request.path);
  if (route == m_routes.constEnd()) return Reply{404, {}, {}};
  if (route->method != request.method) return Reply{405, {}, {}};
  // Stays null on routes open to anyone, even if the request carries a valid token.
  Session* session = nullptr;
  if (route->access == Access::signedIn) {
    const QByteArray authorization = request.header("Authorization").value_or(QByteArray());
    if (authorization.startsWith("Bearer ")) {
      session = sessionByAccessToken(QString::fromUtf8(authorization.mid(7)));
    }
    if (!session || session->accessExpired) return Reply{401, {}, {}};
    // Reached only with a valid token, so a refused request does not count as use of the session.
    session->lastUseDate = QDateTime::currentMSecsSinceEpoch();
  }
  return route->handler(request, session);
}

void FakeBackend::respond(QHttpServerResponder& responder, const Reply& reply) {
  responder.writeStatusLine(static_cast<QHttpServerResponder::StatusCode>(reply.status));
  bool hasType = false;
  for (const auto& [name, value] : reply.headers) {
    // Compared without regard to case, so a reply's own content type is not followed by the
    // default one.
    hasType = hasType || name.compare("Content-Type", Qt::CaseInsensitive) == 0;
    responder.writeHeader(name, value);
  }
  if (!hasType) responder.writeHeader("Content-Type", "text/plain; charset=utf-8");
  // Written for every reply from the size of the body, so replies should not bring this header
  // themselves.
  responder.writeHeader("Content-Length", QByteArray::number(reply.body.size()));
  responder.writeBody(reply.body);
}

FakeBackend::Request FakeBackend::parse(const QHttpServerRequest& request, const QString& path) {
  Request parsed;
  parsed.method = methodName(request.method());
  parsed.path = path;
  // The query is taken still encoded, so that decodeForm() decodes it exactly once; decoded
  // earlier, a %26 inside a value would split it in two.
  parsed.query = decodeForm(request.url().query(QUrl::FullyEncoded).toLatin1());
  parsed.headers = request.headers();
  parsed.body = request.body();
  const QByteArray contentType = parsed.header("Content-Type").value_or(QByteArray());
  if (contentType.startsWith("application/x-www-form-urlencoded")) {
    parsed.form = decodeForm(parsed.body);
  } else if (contentType.startsWith("multipart/form-data")) {
    parsed.parts = parseMultipart(parsed.body, contentType);
  }
  return parsed;
}

// The handlers read the public members when a request is answered, so tests may set them after
// construction.
void FakeBackend::addStandardRoutes() {
  addRoute("healthcheck", "GET", Access::anyone,
           [](const Request&, Session*) { return Reply{200, "OK", {}}; });
  addRoute("remote_config", "GET", Access::anyone, [this](const Request&, Session*) {
    return Reply{200, QJsonDocument(remoteConfig).toJson(QJsonDocument::Compact),
                 {{"Content-Type", "application/json"}}};
  });
  addRoute("ping", "GET", Access::signedIn,
           [](const Request&, Session*) { return Reply{200, "pong", {}}; });
  // Open to anyone because the access token may already have expired. Both tokens are replaced in
  // place and the old ones stop working at once, while jwtId stays: with the counter at 3, jwt-1
  // moves on to access-3 and refresh-3.
  addRoute("session/refresh", "POST", Access::anyone, [this](const Request& request, Session*) {
    const QString refreshToken = QString::fromUtf8(request.header("X-Refresh-Token").value_or(""));
    for (auto& session : m_sessions) {
      if (refreshToken.isEmpty() || session.refreshToken != refreshToken) continue;
      const int id = m_nextId++;
      session.accessToken = QStringLiteral("access-%1").arg(id);
      session.refreshToken = QStringLiteral("refresh-%1").arg(id);
      session.accessExpired = false;
      const QJsonObject tokens{{"accessToken", session.accessToken},
                               {"refreshToken", session.refreshToken}};
      return Reply{200, QJsonDocument(tokens).toJson(QJsonDocument::Compact),
                   {{"Content-Type", "application/json"}}};
    }
    return Reply{401, {}, {}};
  });
  addRoute("users/uploadImage", "POST", Access::signedIn, [this](const Request& request, Session*) {
    // Only the first part named "file" is stored; without one the result code is -5.
    for (const auto& part : request.parts) {
      if (part.name == "file") {
        uploadedImages << part.data;
        return Reply{200, "0", {}};
      }
    }
    return Reply{200, "-5", {}};
  });
  addRoute("locationInfo", "GET", Access::anyone, [this](const Request&, Session*) {
    return Reply{200, QJsonDocument(locationInfo).toJson(QJsonDocument::Compact),
                 {{"Content-Type", "application/json"}}};
  });
  // The Dutch call-back request; the back end forwards it and answers the result code.
  addRoute("stichtingstopbewust", "POST", Access::anyone,
           [](const Request&, Session*) { return Reply{200, "0", {}}; });
  // The online backup of the quit data; the answer carries nothing the app reads.
  addRoute("users/saveProfileQuitData", "POST", Access::signedIn,
           [](const Request&, Session*) { return Reply{200, "0", {}}; });
  addRoute("users/exportPersonalData", "GET", Access::signedIn, [this](const Request&, Session*) {
    return Reply{200, exportData, {{"Content-Type", "application/zip"}}};
  });
  addRoute("session/list", "GET", Access::signedIn, [this](const Request&, Session* current) {
    QJsonArray list;
    for (const auto& session : m_sessions) {
      // The current device is recognised by jwtId, which a refresh leaves unchanged. The session
      // is never null here, as the route needs a sign-in.
      list.append(QJsonObject{{"jwtId", session.jwtId},
                              {"creationDate", session.creationDate},
                              {"lastUseDate", session.lastUseDate},
                              {"deviceName", session.deviceName},
                              {"os", session.os},
                              {"locationCountry", optionalText(session.locationCountry)},
                              {"locationCity", optionalText(session.locationCity)},
                              {"locationRegion", optionalText(session.locationRegion)},
                              {"currentDevice", session.jwtId == current->jwtId}});
    }
    return Reply{200, QJsonDocument(list).toJson(QJsonDocument::Compact),
                 {{"Content-Type", "application/json"}}};
  });
  addRoute("session/logOutById", "POST", Access::signedIn, [this](const Request& request, Session*) {
    const auto jwtId = request.formValue("jwtId");
    if (!jwtId) return Reply{200, "-5", {}};
    // An id that matches nothing still answers 0. Callers may name their own session, whose token
    // is then refused.
    m_sessions.removeIf([&](const Session& session) { return session.jwtId == *jwtId; });
    return Reply{200, "0", {}};
  });
  addRoute("dictionary/search", "POST", Access::anyone, [this](const Request& request, Session*) {
    const QString word = request.formValue("word").value_or(QString());
    // The lookup uses lower case, but the fallback returns the word as it was sent.
    const QJsonObject entry = dictionary.value(word.toLower(), QJsonObject{{"word", word}});
    return Reply{200, QJsonDocument(entry).toJson(QJsonDocument::Compact),
                 {{"Content-Type", "application/json"}}};
  });
  // Live sessions: asked without a token, so that they work signed out.
  addRoute("liveSessions/selected", "GET", Access::anyone, [this](const Request&, Session*) {
    return Reply{200, QJsonDocument(liveSessions).toJson(QJsonDocument::Compact),
                 {{"Content-Type", "application/json"}}};
  });
  addRoute("liveSessions/status", "GET", Access::anyone, [this](const Request& request, Session*) {
    const QString id = request.queryValue("eventId").value_or(QString());
    return Reply{200, "\"" + liveSessionStatuses.value(id, "Upcoming").toUtf8() + "\"", {}};
  });
  addRoute("liveSessions/streamingNow", "GET", Access::anyone, [this](const Request&, Session*) {
    return Reply{200, liveSessionStreamingNow, {}};
  });
  addRoute("liveSessions/saveQuestion", "POST", Access::anyone,
           [](const Request&, Session*) { return Reply{200, "", {}}; });
  // The device's push token; the reply's body is not read.
  addRoute("newPushFCM", "POST", Access::signedIn,
           [](const Request&, Session*) { return Reply{200, "0", {}}; });
  addRoute("session/logOutAllExceptCurrentOne", "POST", Access::signedIn,
           [this](const Request&, Session* current) {
             // Copied before the removal: current points into the list being changed, so reading
             // through it meanwhile could give another session's id.
             const QString keep = current->jwtId;
             m_sessions.removeIf([&](const Session& session) { return session.jwtId != keep; });
             return Reply{200, "0", {}};
           });
}

#include "moc_fake_backend.cpp"
