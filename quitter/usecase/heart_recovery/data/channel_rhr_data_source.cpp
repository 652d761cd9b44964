/*
 * Asks the native host about the health store over one method channel and turns its loosely typed
 * replies into enums and samples. Requests go through call(), which folds the two expected
 * failures into an empty optional; the status methods add callForText() and leave the meaning of
 * the text to RhrStatus. Change events take another path, through the shared RhrChangeStream.
 */
#include "quitter/usecase/heart_recovery/data/channel_rhr_data_source.h"

#include <QVariantMap>

#include "platform/platform_exception.h"
#include "quitter/usecase/heart_recovery/data/rhr_change_stream.h"

ChannelRhrDataSource::ChannelRhrDataSource(RhrProvider provider)
    : m_provider(provider), m_channel(kChannel) {}

// A host reply that is an invalid QVariant still fills the optional, so callers check the type as
// well as the presence.
QCoro::Task<std::optional<QVariant>> ChannelRhrDataSource::call(const QString& method,
                                                                const QVariant& arguments) const {
  try {
    co_return co_await m_channel.invokeMethod(method, arguments);
  } catch (const PlatformException&) {
  } catch (const MissingPluginException&) {
  }
  co_return std::nullopt;
}

QCoro::Task<QString> ChannelRhrDataSource::callForText(const QString& method) const {
  const std::optional<QVariant> reply = co_await call(method);
  if (!reply || reply->typeId() != QMetaType::QString) co_return QString();
  co_return reply->toString();
}

QCoro::Task<RhrProviderAvailability> ChannelRhrDataSource::checkAvailability() const {
  co_return RhrStatus::availabilityFrom(co_await callForText("availability"));
}

QCoro::Task<RhrAuthorizationStatus> ChannelRhrDataSource::checkAuthorizationStatus() const {
  co_return RhrStatus::authorizationFrom(co_await callForText("authorization-status"));
}

QCoro::Task<RhrAuthorizationStatus> ChannelRhrDataSource::requestAuthorization() const {
  co_return RhrStatus::authorizationFrom(co_await callForText("request-authorization"));
}

QCoro::Task<QList<PlatformRhrSample>> ChannelRhrDataSource::readSamples(
    const QDateTime& from, const QDateTime& to) const {
  const QVariantMap arguments{{"from", from.toMSecsSinceEpoch()}, {"to", to.toMSecsSinceEpoch()}};
  const std::optional<QVariant> reply = co_await call("read-resting-heart-rate", arguments);
  QList<PlatformRhrSample> samples;
  if (!reply || reply->typeId() != QMetaType::QVariantMap) co_return samples;
  const QVariant list = reply->toMap().value("samples");
  if (list.typeId() != QMetaType::QVariantList) co_return samples;
  for (const QVariant& entry : list.toList()) {
    if (entry.typeId() != QMetaType::QVariantMap) continue;
    PlatformRhrSample sample = PlatformRhrSample::fromChannelMap(entry.toMap());
    // fromChannelMap gives 0 for a heart rate it cannot read, so this test drops those entries
    // along with zero and negative ones.
    if (sample.beatsPerMinute > 0) samples.append(std::move(sample));
  }
  co_return samples;
}

// The reply is dropped, so a platform error or an unanswered method ends the task normally.
QCoro::Task<> ChannelRhrDataSource::installProvider() const {
  co_await call("install-provider");
}

RhrChangeStream* ChannelRhrDataSource::changes() const { return RhrChangeStream::shared(); }
