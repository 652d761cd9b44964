#pragma once

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QList>
#include <optional>

#include "platform/method_channel.h"
#include "quitter/usecase/heart_recovery/data/platform_rhr_sample.h"
#include "quitter/usecase/heart_recovery/data/rhr_provider.h"
#include "quitter/usecase/heart_recovery/data/rhr_status.h"

class RhrChangeStream;

// The health store through the native host's heart-recovery channel. A platform error or a
// method the host does not answer counts as no reply; other failures propagate.
class ChannelRhrDataSource {
 public:
  static constexpr const char* kChannel = "com.dornick.velmora/heart-recovery";

  explicit ChannelRhrDataSource(RhrProvider provider);

  RhrProvider provider() const { return m_provider; }
  QCoro::Task<RhrProviderAvailability> checkAvailability() const;
  QCoro::Task<RhrAuthorizationStatus> checkAuthorizationStatus() const;
  QCoro::Task<RhrAuthorizationStatus> requestAuthorization() const;
  QCoro::Task<QList<PlatformRhrSample>> readSamples(const QDateTime& from,
                                                    const QDateTime& to) const;
  QCoro::Task<> installProvider() const;
  RhrChangeStream* changes() const;

 private:
  // The reply, or none when the host failed or does not know the method.
  QCoro::Task<std::optional<QVariant>> call(const QString& method,
                                            const QVariant& arguments = {}) const;
  QCoro::Task<QString> callForText(const QString& method) const;

  RhrProvider m_provider;
  MethodChannel m_channel;
};
