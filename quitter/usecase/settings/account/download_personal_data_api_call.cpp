/*
 * Fetches the export's bytes through the shared API client and passes them on unchanged; errors
 * reach the awaiting caller.
 */
#include "quitter/usecase/settings/account/download_personal_data_api_call.h"

#include "common/infrastructure/http/velmora_api_client.h"

DownloadPersonalDataApiCall::DownloadPersonalDataApiCall(std::shared_ptr<VelmoraApiClient> client)
    : m_client(std::move(client)) {}

QCoro::Task<QByteArray> DownloadPersonalDataApiCall::launch() const {
  co_return co_await m_client->doGetBytes();
}
