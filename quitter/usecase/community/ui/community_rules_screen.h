#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>

#include "common/navigation/system_back_handler.h"

class PrimaryButton;

// The community rules in force, and with the accept button a way to accept them: the screen then
// closes with "done". The back gesture closes it without a result.
class CommunityRulesScreen : public QWidget, public SystemBackHandler {
  Q_OBJECT
 public:
  explicit CommunityRulesScreen(bool withAcceptButton, QWidget* parent = nullptr);

  void handleSystemBack() override;
  PrimaryButton* acceptButton() const { return m_accept; }

 private:
  QCoro::Task<> accept();

  PrimaryButton* m_accept = nullptr;
};
