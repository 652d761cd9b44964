/*
 * Decides whether an analytics event may go out and hands it to the client that
 * AmplitudeInitializer keeps. Events and user properties take the same path: check the switches,
 * get the client from init(), which makes it on first use, and call it, all inside a wrapper that
 * drops exceptions. For a new client, init() in turn calls updateUserProperties(). The diagnosis
 * only looks at a client that already exists, while the connection test makes one and sends its
 * event whatever the switches say.
 */
#include "quitter/analytics/amplitude_manager.h"

#include <QRegularExpression>
#include <QStringList>
#include <exception>

#include "common/infrastructure/http/session_provider.h"
#include "platform/preference_store.h"
#include "platform/product_analytics.h"
#include "platform/service_registry.h"
#include "platform/time_provider.h"
#include "quitter/analytics/amplitude_initializer.h"
#include "quitter/analytics/amplitude_tracking_enabled_remote_config.h"
#include "quitter/infrastructure/app_run_tracker.h"

namespace {

// Product analytics never fail their caller: an event lost to an error is not retried.
template <class Call>
void swallowingAmplitudeErrors(Call call) {
  // Catches everything, not only std::exception. The call stops where it threw, so steps after
  // that point are skipped.
  try {
    call();
  } catch (...) {
  }
}

// A switch that cannot be read counts as off, which leaves the decision to the stored preference.
bool remoteTrackingSwitch() {
  try {
    return AmplitudeTrackingEnabledRemoteConfig().isAmplitudeTrackingEnabled();
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

AmplitudeManager::AmplitudeManager(QString trackingPreferenceKey, Logger logger)
    : m_trackingPreferenceKey(std::move(trackingPreferenceKey)), m_logger(logger) {}

bool AmplitudeManager::isTrackingEnabled() const {
  // The remote switch can only turn tracking on: on with a stored false gives true, off with a
  // stored true also gives true, and off with nothing stored gives false.
  if (remoteTrackingSwitch()) return true;
  try {
    return getIt<PreferenceStore>()->getBool(m_trackingPreferenceKey).value_or(false);
  } catch (const std::exception&) {
    return false;
  }
}

void AmplitudeManager::logAmplitudeEvent(const QString& name, bool mustTrack) const {
  logAmplitudeEventWithParameters(name, {}, mustTrack);
}

void AmplitudeManager::logAmplitudeEventWithParameters(const QString& name,
                                                       const QJsonObject& parameters,
                                                       bool mustTrackOnAmplitude) const {
  swallowingAmplitudeErrors([&] {
    // An event that must be tracked skips both switches; for the others the check comes before
    // init(), so no client is made while tracking is off.
    if (!mustTrackOnAmplitude && !isTrackingEnabled()) return;
    const auto client = AmplitudeInitializer::instance().init();
    QJsonObject properties = parameters;
    // Inserted last, so a "build_type" among the caller's parameters is replaced by "release".
    properties.insert("build_type", kBuildType);
    client->track(name, properties);
  });
}

void AmplitudeManager::updateUserProperties() const {
  swallowingAmplitudeErrors([this] {
    // With tracking off, even a client just made for a forced event gets no user id from here.
    if (!isTrackingEnabled()) return;
    const auto client = AmplitudeInitializer::instance().init();
    client->setUserId(getIt<SessionProvider>()->userId());
    client->identify({{"app_runs", AppRunTracker().getTotalAppRuns()}});
  });
}

QCoro::Task<> AmplitudeManager::forceTrackingEnabled() const {
  co_await getIt<PreferenceStore>()->setBool(m_trackingPreferenceKey, true);
}

// The strings are taken by value because the coroutine may be suspended at co_await and outlive
// the caller's own.
QCoro::Task<> AmplitudeManager::logLiveSessionScreenTime(QString screenName,
                                                         std::chrono::milliseconds duration,
                                                         QString liveSessionId) const {
  // The preference is stored before the event goes out; the event itself is forced and does not
  // depend on it.
  co_await forceTrackingEnabled();
  logAmplitudeEventWithParameters(
      "live_session_screen_time",
      liveSessionScreenTimeParameters(screenName, duration, liveSessionId), true);
}

QJsonObject AmplitudeManager::liveSessionScreenTimeParameters(const QString& screenName,
                                                              std::chrono::milliseconds duration,
                                                              const QString& liveSessionId) {
  // duration_cast cuts towards zero: 2999 ms is reported as 2 seconds and 999 ms as 0.
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(duration).count();
  return {{"screen_name", screenName},
          {"time_spent_seconds", static_cast<qint64>(seconds)},
          {"live_session_id", liveSessionId}};
}

void AmplitudeManager::reset() const {
  swallowingAmplitudeErrors([] {
    // Asks for client() and not init(), so that a sign-out does not make a client only to reset
    // it.
    if (const auto client = AmplitudeInitializer::instance().client()) client->reset();
  });
}

QString AmplitudeManager::diagnoseAmplitudeIssues() const {
  const AmplitudeInitializer& initializer = AmplitudeInitializer::instance();
  // Again client(), so that the diagnosis does not bring about the initialization it reports on.
  const auto client = initializer.client();
  QStringList lines;
  // The key itself is never shown: only whether it has the form of a project key.
  static const QRegularExpression keyForm(QStringLiteral("^[0-9a-f]{32}$"));
  const QString& key = initializer.apiKey();
  if (keyForm.match(key).hasMatch()) {
    lines << "✅ API key length OK (32 chars)";
  } else if (key.isEmpty()) {
    lines << "❌ API key missing";
  } else {
    // Reached by every non-empty key of another form. The length alone may look right: 32
    // characters with a capital letter among them are reported as invalid with 32 chars.
    lines
        << QStringLiteral("❌ API key invalid (%1 chars, expected 32 hexadecimal)").arg(key.size());
  }
  // Without a client, the zone shown is the default that a new one would start with.
  const QString zone =
      client ? client->configuration().serverZone : ProductAnalyticsConfiguration().serverZone;
  lines << (zone == "EU" ? QStringLiteral("✅ Server Zone: EU (correct for EU accounts)")
                         : "ℹ️ Server Zone: " + zone);
  lines << (isTrackingEnabled() ? "✅ Tracking is enabled" : "❌ Tracking is DISABLED");
  lines << (remoteTrackingSwitch() ? "✅ Remote Config tracking enabled"
                                   : "⚠️ Remote Config tracking is disabled");
  lines << (client ? "✅ SDK initialized" : "❌ SDK not initialized");
  const auto userId = client ? client->userId() : std::nullopt;
  lines << (userId ? "✅ User ID OK: " + *userId : QStringLiteral("⚠️ No user ID set"));
  lines << "ℹ️ Build type: RELEASE";
  return lines.join('\n');
}

QString AmplitudeManager::testAmplitudeConnection() const {
  try {
    // Both switches are read only to be reported in the event and the result; neither holds the
    // test back.
    const bool trackingEnabled = isTrackingEnabled();
    const bool remoteEnabled = remoteTrackingSwitch();
    const auto client = AmplitudeInitializer::instance().init();
    if (!client) return "Amplitude test failed: SDK not initialized";
    const auto userId = client->userId();
    client->track("amplitude_connection_test",
                  {{"test_timestamp", getIt<TimeProvider>()->now().toMSecsSinceEpoch()},
                   {"build_type", kBuildType},
                   {"tracking_enabled", trackingEnabled},
                   {"remote_config_enabled", remoteEnabled},
                   {"user_id", userId.value_or("no_user")}});
    // Asks the client to send now rather than leave the event in its queue.
    client->flush();
    return "Event sent to amplitude with tracking: " + QString(trackingEnabled ? "true" : "false");
  } catch (const std::exception& e) {
    return "Amplitude connection test failed: " + QString::fromUtf8(e.what());
  }
}
