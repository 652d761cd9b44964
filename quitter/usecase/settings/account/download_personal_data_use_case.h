#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>

class DownloadPersonalDataApiCall;
class TimeProvider;

// Downloads the personal-data export into the app's temporary folder, named after the local
// time of the download.
class DownloadPersonalDataUseCase {
 public:
  DownloadPersonalDataUseCase(std::shared_ptr<DownloadPersonalDataApiCall> apiCall,
                              std::shared_ptr<TimeProvider> clock);

  // The written file's path.
  QCoro::Task<QString> launch() const;
  // "velmora-personal-data-2025-03-05-14-07-09.zip" for that local time now.
  QString fileName() const;

 private:
  std::shared_ptr<DownloadPersonalDataApiCall> m_apiCall;
  std::shared_ptr<TimeProvider> m_clock;
};
