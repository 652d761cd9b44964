/*
 * Awaits the export's bytes and has the file manager write them to a temporary file, whose path is
 * the result.
 */
#include "quitter/usecase/settings/account/download_personal_data_use_case.h"

#include <QDateTime>

#include "common/infrastructure/disk/file_manager.h"
#include "platform/time_provider.h"
#include "quitter/usecase/settings/account/download_personal_data_api_call.h"

DownloadPersonalDataUseCase::DownloadPersonalDataUseCase(
    std::shared_ptr<DownloadPersonalDataApiCall> apiCall, std::shared_ptr<TimeProvider> clock)
    : m_apiCall(std::move(apiCall)), m_clock(std::move(clock)) {}

QCoro::Task<QString> DownloadPersonalDataUseCase::launch() const {
  const QByteArray bytes = co_await m_apiCall->launch();
  // The name is made only once the bytes are there: an export started at 14:04 and received at
  // 14:07 carries 14-07.
  co_return co_await FileManager().saveBytesAsTemporaryFile(bytes, fileName());
}

QString DownloadPersonalDataUseCase::fileName() const {
  return QStringLiteral("velmora-personal-data-") +
         m_clock->now().toLocalTime().toString(QStringLiteral("yyyy-MM-dd-HH-mm-ss")) +
         QStringLiteral(".zip");
}
