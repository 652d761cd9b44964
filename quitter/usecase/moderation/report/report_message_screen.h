#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>
#include <memory>
#include <optional>

#include "quitter/usecase/community/api/report_reason.h"

class AppTextFormField;
class PrimaryButton;
class QButtonGroup;
class ReportMessageUseCase;

// Asks why a member's message is reported and sends the report; once sent (or sent before from
// this device) the report-sent screen takes its place.
class ReportMessageScreen : public QWidget {
  Q_OBJECT
 public:
  ReportMessageScreen(QString nick, qint64 messageId, QString messageText,
                      std::shared_ptr<ReportMessageUseCase> useCase, QWidget* parent = nullptr);

 private:
  QWidget* buildMessage();
  std::optional<ReportReason> selectedReason() const;
  QString trimmedComment() const;
  void refresh();
  void setBusy(bool busy);
  QCoro::Task<> send(ReportReason reason);

  QString m_nick;
  qint64 m_messageId;
  QString m_messageText;
  std::shared_ptr<ReportMessageUseCase> m_useCase;
  QButtonGroup* m_reasons;
  QWidget* m_commentBox;
  AppTextFormField* m_comment;
  PrimaryButton* m_send;
  bool m_busy = false;
};
