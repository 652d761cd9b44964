#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "platform/remote_config.h"

class QByteArray;
class QNetworkAccessManager;

// Remote configuration fetched with a GET from the address in $VELMORA_REMOTE_CONFIG_URL (http
// or https; without one there are only the defaults and no request). The answer is a JSON
// object of keys to strings, numbers or booleans. Fetched values wait in
// "remote_config/fetched.json" in the app's home until activated; the active values live in
// "remote_config/active.json" and so survive a restart. Both files are written whole (a torn
// write never shows), and a file or answer that is not such an object is refused whole: the
// active values stay as they were (a damaged active file is dropped, and the defaults serve).
class HttpRemoteConfig : public RemoteConfig {
 public:
  static constexpr qint64 kMaximumSize = 256 * 1024;
  // A fetch that takes longer fails.
  static constexpr int kFetchTimeoutMs = 60 * 1000;

  // `address` empty: no fetching. `folder` empty: "remote_config" in the app's home.
  explicit HttpRemoteConfig(QString address = qEnvironmentVariable("VELMORA_REMOTE_CONFIG_URL"),
                            QString folder = {});
  ~HttpRemoteConfig() override;

  QCoro::Task<> setDefaults(QJsonObject defaults) override;
  QCoro::Task<bool> fetchAndActivate() override;
  QCoro::Task<> fetch() override;
  QCoro::Task<bool> activate() override;
  QJsonValue value(const QString& key) const override;

  QString fetchedPath() const;
  QString activePath() const;

  // The values of a configuration text, or nothing when any part of it is not valid.
  static std::optional<QJsonObject> parseValues(const QByteArray& text);

 private:
  QString m_address;
  QString m_folder;
  QJsonObject m_defaults;
  QJsonObject m_active;
  std::unique_ptr<QNetworkAccessManager> m_network;
};
