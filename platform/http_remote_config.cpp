#include "platform/http_remote_config.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QUrl>
#include <QtDebug>
#include <stdexcept>

#include "platform/app_paths.h"
#include "platform/bounded_network_reply.h"
#include "platform/crash_reporter.h"
#include "platform/platform_log.h"

namespace {

struct ReplyLaterDeleter {
  void operator()(QNetworkReply* reply) const { reply->deleteLater(); }
};

// Nothing when the file is missing; throws when it cannot be read whole. What is not a file (a
// pipe would hold the start up, a link may lead nowhere) reads as empty and so as damaged.
std::optional<QByteArray> readRemoteConfigFile(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists() && !info.isSymLink()) return std::nullopt;
  if (!info.isFile()) return QByteArray();
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("unreadable configuration file");
  return file.read(HttpRemoteConfig::kMaximumSize + 1);
}

void writeRemoteConfigFile(const QString& path, const QJsonObject& values) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(QJsonDocument(values).toJson(QJsonDocument::Compact)) < 0 || !file.commit()) {
    throw std::runtime_error("the configuration could not be stored");
  }
}

}  // namespace

HttpRemoteConfig::HttpRemoteConfig(QString address, QString folder)
    : m_address(std::move(address)),
      m_folder(folder.isEmpty() ? AppPaths::home() + "/remote_config" : std::move(folder)) {
  QDir().mkpath(m_folder);
  try {
    const auto stored = readRemoteConfigFile(activePath());
    if (!stored) return;
    const auto values = parseValues(*stored);
    if (!values) {
      // Kept, it would be refused and reported again at every start.
      QFile::remove(activePath());
      throw std::runtime_error("damaged active configuration");
    }
    m_active = *values;
  } catch (const std::exception& e) {
    // The defaults serve until a good configuration is activated again.
    CrashReporter::instance().recordNonFatal("The active remote configuration was refused",
                                             QString::fromUtf8(e.what()));
  }
}

HttpRemoteConfig::~HttpRemoteConfig() = default;

QString HttpRemoteConfig::fetchedPath() const { return m_folder + "/fetched.json"; }

QString HttpRemoteConfig::activePath() const { return m_folder + "/active.json"; }

std::optional<QJsonObject> HttpRemoteConfig::parseValues(const QByteArray& text) {
  if (text.size() > kMaximumSize) return std::nullopt;
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(text, &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
  const QJsonObject values = document.object();
  for (auto it = values.begin(); it != values.end(); ++it) {
    if (it.key().isEmpty() || !(it->isString() || it->isDouble() || it->isBool())) {
      return std::nullopt;
    }
  }
  return values;
}

QCoro::Task<> HttpRemoteConfig::setDefaults(QJsonObject defaults) {
  m_defaults = std::move(defaults);
  co_return;
}

QCoro::Task<bool> HttpRemoteConfig::fetchAndActivate() {
  co_await fetch();
  co_return co_await activate();
}

QCoro::Task<> HttpRemoteConfig::fetch() {
  const QUrl url(m_address, QUrl::StrictMode);
  if (m_address.isEmpty()) throw std::runtime_error("no remote configuration address is set");
  if (!url.isValid() || (url.scheme() != "https" && url.scheme() != "http") ||
      url.host().isEmpty()) {
    throw std::runtime_error("the remote configuration address is not an http(s) address");
  }
  if (!m_network) m_network = std::make_unique<QNetworkAccessManager>();
  QNetworkRequest request(url);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::NoLessSafeRedirectPolicy);
  request.setTransferTimeout(kFetchTimeoutMs);
  const std::unique_ptr<QNetworkReply, ReplyLaterDeleter> reply(m_network->get(request));
  const BoundedReplyEnd end = co_await awaitBoundedReply(reply.get(), kMaximumSize,
                                                         std::chrono::milliseconds(kFetchTimeoutMs));
  if (end == BoundedReplyEnd::tooLarge) {
    throw std::runtime_error("the remote configuration is larger than its limit");
  }
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (reply->error() != QNetworkReply::NoError || status != 200) {
    // The address may carry a key in its query: name only the status.
    throw std::runtime_error("remote configuration fetch failed, status " + std::to_string(status));
  }
  const auto values = parseValues(reply->read(kMaximumSize + 1));
  if (!values) throw std::runtime_error("the fetched remote configuration is not valid");
  writeRemoteConfigFile(fetchedPath(), *values);
  qCDebug(lcPlatform) << "Remote configuration fetched:" << values->size() << "values";
}

QCoro::Task<bool> HttpRemoteConfig::activate() {
  const auto fetched = readRemoteConfigFile(fetchedPath());
  if (!fetched) co_return false;
  const auto values = parseValues(*fetched);
  if (!values) {
    // A damaged file would only be refused again at every start.
    QFile::remove(fetchedPath());
    throw std::runtime_error("the fetched remote configuration is damaged");
  }
  writeRemoteConfigFile(activePath(), *values);
  QFile::remove(fetchedPath());
  const bool changed = *values != m_active;
  m_active = *values;
  co_return changed;
}

QJsonValue HttpRemoteConfig::value(const QString& key) const {
  const auto active = m_active.constFind(key);
  if (active != m_active.constEnd()) return *active;
  return m_defaults.value(key);
}
