#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>
#include <memory>
#include <optional>

class DownloadPersonalDataUseCase;
class QVBoxLayout;

// The personal-data export: what the user gets and how it is kept safe, then the download
// behind a progress indicator, then the shared file with a way to share it again. The file
// leaves the temporary folder when the screen closes.
class DownloadPersonalDataScreen : public QWidget {
  Q_OBJECT
 public:
  explicit DownloadPersonalDataScreen(std::shared_ptr<DownloadPersonalDataUseCase> download,
                                      QWidget* parent = nullptr);
  ~DownloadPersonalDataScreen() override;

  const std::optional<QString>& file() const { return m_file; }

 private:
  void rebuild();
  QWidget* buildExporting();
  QWidget* buildState(bool done);
  QCoro::Task<> onDownloadClick();
  QCoro::Task<> share();

  std::shared_ptr<DownloadPersonalDataUseCase> m_download;
  bool m_exporting = false;
  bool m_done = false;
  std::optional<QString> m_file;
  QVBoxLayout* m_body;
  QWidget* m_content = nullptr;
};
