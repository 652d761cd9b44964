/*
 * Fetches one profile with a GET request and maps the JSON reply to a record. A failure in any of
 * the steps leaves through the returned task.
 */
#include "quitter/usecase/community/public_user_profile_api.h"

#include "common/infrastructure/http/velmora_api_client.h"
#include "common/utils/md5util.h"
#include "platform/time_provider.h"
#include "quitter/usecase/community/public_user_profile_mapper.h"
#include "quitter/usecase/credentials/api/json_member_reader.h"

PublicUserProfileApi::PublicUserProfileApi(std::shared_ptr<VelmoraApiClient> client,
                                           std::shared_ptr<TimeProvider> timeProvider)
    : m_client(std::move(client)), m_timeProvider(std::move(timeProvider)) {}

QCoro::Task<PublicUserProfile> PublicUserProfileApi::fetchUserProfile(QString nick) const {
  // The digest is taken from the same text that goes out as "targetNick", so the two must change
  // together.
  RequestParameters parameters{{"targetNick", nick}, {"MD5", Md5Util().digest(nick)}};
  const QString reply = co_await m_client->doGet("users/loadPublicProfileV3", parameters);
  // The clock is read after the reply has arrived, so the record carries the time of receipt.
  co_return PublicUserProfileMapper::mapJson(JsonMemberReader::fromText(reply).object(),
                                             m_timeProvider->now().toLocalTime());
}
