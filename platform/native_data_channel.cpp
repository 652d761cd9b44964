#include "platform/native_data_channel.h"

#include "platform/native_host.h"
#include "platform/platform_exception.h"
#include "platform/preference_store.h"

namespace {
const QString kQuitterKey = QStringLiteral("quitter");
const QString kPublishedKey = QStringLiteral("flutter.quitter");
}  // namespace

NativeDataChannel::NativeDataChannel(std::shared_ptr<PreferenceStore> preferences,
                                     std::shared_ptr<PreferenceStore> appGroup, QObject* parent)
    : QObject(parent),
      m_appGroup(std::move(appGroup)),
      m_publishedQuitter(
          [preferences = std::move(preferences)] { return preferences->getString(kQuitterKey); }) {}

void NativeDataChannel::setPublishedQuitter(
    std::function<std::optional<QString>()> publishedQuitter) {
  m_publishedQuitter = std::move(publishedQuitter);
}

NativeDataChannel::~NativeDataChannel() {
  if (m_host) m_host->setMethodCallHandler(kChannel, {});
}

void NativeDataChannel::install() {
  m_host = &NativeHost::instance();
  m_host->setMethodCallHandler(
      kChannel, [this](const QString& method, const QVariant&) { return handle(method); });
}

QCoro::Task<QVariant> NativeDataChannel::handle(QString method) {
  if (method == "launch-wear-app" || method == "install-wear-app") {
    throw PlatformException("wear-os-not-available", "no Wear OS device is connected");
  }
  if (method != "quitter-updated") {
    throw MissingPluginException(method + " on channel " + kChannel);
  }
  co_return co_await publishQuitter();
}

QCoro::Task<bool> NativeDataChannel::publishIfStale() {
  if (m_appGroup->getString(kPublishedKey) == m_publishedQuitter()) co_return false;
  co_await publishQuitter();
  co_return true;
}

QCoro::Task<QVariant> NativeDataChannel::publishQuitter() {
  // The channel may be gone when the write completes: only the store is used meanwhile.
  QPointer<NativeDataChannel> self(this);
  const std::shared_ptr<PreferenceStore> appGroup = m_appGroup;
  const std::optional<QString> quitter = m_publishedQuitter();
  bool written = false;
  if (quitter) {
    written = co_await appGroup->setString(kPublishedKey, *quitter);
  } else {
    written = co_await appGroup->remove(kPublishedKey);
  }
  if (!written) {
    throw PlatformException("publish-failed", "the app group did not take the quit data");
  }
  if (!self) co_return QVariant();
  emit widgetReloadRequested();
  emit watchPushRequested(quitter.value_or(QString()));
  co_return QVariant();
}

#include "moc_native_data_channel.cpp"
