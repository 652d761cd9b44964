/*
 * Moves the picture into the client's upload and waits for it; scaling is the caller's job.
 */
#include "quitter/usecase/profile/data/upload_avatar_api_call.h"

#include "common/infrastructure/http/velmora_api_client.h"

UploadAvatarApiCall::UploadAvatarApiCall(std::shared_ptr<VelmoraApiClient> client)
    : m_client(std::move(client)) {}

QCoro::Task<> UploadAvatarApiCall::launch(QImage picture) const {
  co_await m_client->uploadAvatar(std::move(picture));
}
