#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>
#include <stdexcept>

// Reads an asset of the app's resources (named like "packages/common/assets/home/heart.svg.vec")
// through one cache in the service registry: each asset is read once, every later request
// shares the bytes.
class CachedAssetBytesLoader {
 public:
  explicit CachedAssetBytesLoader(QString assetName);

  const QString& assetName() const { return m_assetName; }
  // Where the asset lives among the resources; also its key in the shared cache.
  QString cacheKey() const;

  // Throws AssetNotFound when there is no such asset; a failure is not cached.
  QByteArray loadBytesNow() const;
  QCoro::Task<QByteArray> loadBytes() const;

  // Whether the asset's bytes are in the shared cache already (warmed or drawn before).
  static bool isCached(const QString& assetName);

 private:
  QString m_assetName;
};

class AssetNotFound : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
