#include "common/widget/cached_asset_bytes_loader.h"

#include <QFile>
#include <QHash>

#include "common/assets/common_assets.h"
#include "platform/service_registry.h"

namespace {
struct AssetBytesCache {
  QHash<QString, QByteArray> bytes;
};

QHash<QString, QByteArray>& sharedCache() {
  return ServiceRegistry::instance().getOrRegister<AssetBytesCache>()->bytes;
}
}  // namespace

CachedAssetBytesLoader::CachedAssetBytesLoader(QString assetName)
    : m_assetName(std::move(assetName)) {}

QString CachedAssetBytesLoader::cacheKey() const { return QStringLiteral(":/") + m_assetName; }

QByteArray CachedAssetBytesLoader::loadBytesNow() const {
  const QString key = cacheKey();
  auto& cache = sharedCache();
  if (const auto it = cache.constFind(key); it != cache.constEnd()) return *it;
  initCommonAssets();
  QFile file(key);
  if (!file.open(QIODevice::ReadOnly)) {
    throw AssetNotFound("Unable to load asset: " + m_assetName.toStdString());
  }
  const QByteArray bytes = file.readAll();
  cache.insert(key, bytes);
  return bytes;
}

bool CachedAssetBytesLoader::isCached(const QString& assetName) {
  return sharedCache().contains(CachedAssetBytesLoader(assetName).cacheKey());
}

QCoro::Task<QByteArray> CachedAssetBytesLoader::loadBytes() const {
  co_return loadBytesNow();
}
