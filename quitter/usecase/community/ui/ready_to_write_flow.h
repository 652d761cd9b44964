#pragma once

#include <QCoro/QCoroTask>

class QWidget;

// What a member needs before writing in the chat, asked for in this order: an account, the
// community rules accepted (where they are asked), a nick.
class ReadyToWriteFlow {
 public:
  bool isReady() const;
  // Walks the user through what is missing; true once everything is there. Each step hides the
  // keyboard first; any step left undone ends the flow with false.
  QCoro::Task<bool> launch(QWidget* context) const;
};
