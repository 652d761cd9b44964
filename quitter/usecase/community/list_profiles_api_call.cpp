/*
 * Fetches a room's public profiles and turns the JSON reply into PublicUserProfile values.
 * `launch` awaits the reply, has `decodeProfiles` work through it on a worker thread, and awaits
 * that result in turn. A decoding error comes back as a value inside DecodedProfiles and is thrown
 * again in the coroutine, so it reaches the caller just as a failed request does.
 */
#include "quitter/usecase/community/list_profiles_api_call.h"

#include <QtConcurrent/QtConcurrentRun>
#include <exception>

#include "common/infrastructure/http/velmora_api_client.h"
#include "common/utils/dart_json.h"
#include "platform/time_provider.h"
#include "quitter/usecase/community/background_result.h"
#include "quitter/usecase/community/public_user_profile_mapper.h"

namespace {

// A room's public profiles: some ten thousand members at a few hundred bytes each.
constexpr qint64 kRoomProfilesReplyLimit = 4 * 1024 * 1024;

// When `failure` is set, `profiles` may still hold the records mapped before the bad one, so
// `failure` has to be looked at first.
struct DecodedProfiles {
  QList<PublicUserProfile> profiles;
  std::exception_ptr failure;
};

// The records come as a JSON array, or as the array under "value".
DecodedProfiles decodeProfiles(const QString& reply, const QDateTime& now) {
  DecodedProfiles decoded;
  try {
    QVariant json = DartJson::decode(reply.toUtf8());
    // A map without "value" yields an invalid variant, which the next check refuses instead of
    // taking it for an empty room.
    if (json.typeId() == QMetaType::QVariantMap) json = json.toMap().value("value");
    if (json.typeId() != QMetaType::QVariantList) throw DartJsonException("not a list of profiles");
    for (const QVariant& record : json.toList()) {
      if (record.typeId() != QMetaType::QVariantMap) throw DartJsonException("not a profile");
      decoded.profiles << PublicUserProfileMapper::mapJson(record.toMap(), now);
    }
  } catch (...) {
    decoded.failure = std::current_exception();
  }
  return decoded;
}

}  // namespace

ListProfilesApiCall::ListProfilesApiCall(std::shared_ptr<VelmoraApiClient> client,
                                         std::shared_ptr<TimeProvider> timeProvider)
    : m_client(std::move(client)), m_timeProvider(std::move(timeProvider)) {}

QCoro::Task<QList<PublicUserProfile>> ListProfilesApiCall::launch(QString roomCode) const {
  RequestParameters parameters{{"locale", roomCode}};
  const QString reply =
      co_await m_client->doGet("bios", parameters, true, kRoomProfilesReplyLimit);
  // The time is read before the worker starts, so all records are mapped against one instant.
  QFuture<DecodedProfiles> decoding = QtConcurrent::run(
      [reply, now = m_timeProvider->now().toLocalTime()] { return decodeProfiles(reply, now); });
  DecodedProfiles decoded = co_await backgroundResult(std::move(decoding));
  if (decoded.failure) std::rethrow_exception(decoded.failure);
  co_return std::move(decoded.profiles);
}
