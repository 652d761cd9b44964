#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>
#include <memory>
#include <optional>

#include "quitter/data/quitter.h"

class AppTextFormField;
class LoadCloudBackupUseCase;
class QStackedWidget;
class QVBoxLayout;

// What the signed-in account keeps online: loaded on opening (an offline dialog offers to try
// again, or closes the screen), shown read-only, and restored into the device on request. A
// backup that holds nothing yet offers no restore.
class CloudBackupLoggedInScreen : public QWidget {
  Q_OBJECT
 public:
  explicit CloudBackupLoggedInScreen(std::shared_ptr<LoadCloudBackupUseCase> load,
                                     QWidget* parent = nullptr);

 private:
  QCoro::Task<> launchRequest();
  void showBackup(const std::optional<Quitter>& backup);
  QCoro::Task<> restore();

  std::shared_ptr<LoadCloudBackupUseCase> m_load;
  std::optional<Quitter> m_backup;
  QStackedWidget* m_states;
  AppTextFormField* m_date;
  AppTextFormField* m_perDay;
  AppTextFormField* m_perPack;
  AppTextFormField* m_price;
  QWidget* m_restore;
};
