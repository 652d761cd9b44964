#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>
#include <memory>
#include <optional>

#include "quitter/usecase/cravings/ssb/ssb_call_time.h"

class QLineEdit;
class QWidget;
class VelmoraApiClient;

// Sends a call-back request for the Dutch quitline through the product's back end, with the
// loading dialog while it runs and the offline dialog with its retry when it fails.
class SsbBackendSender {
 public:
  explicit SsbBackendSender(std::shared_ptr<VelmoraApiClient> client);

  // True once the request went through, after however many retries the user asked for; the
  // three fields are then cleared. False when the user gave up.
  QCoro::Task<bool> sendSsbDataToBackend(QPointer<QWidget> context, QPointer<QLineEdit> name,
                                         QPointer<QLineEdit> phone, QPointer<QLineEdit> email,
                                         std::optional<SsbCallTime> callTime, QString localeCode);

 private:
  // The offline dialog; true when the user asked to try again.
  static QCoro::Task<bool> showErrorDialog(QPointer<QWidget> context);

  std::shared_ptr<VelmoraApiClient> m_client;
};
