#pragma once

#include <functional>

#include "common/widget/dialogs/alert_dialog.h"

// A question with two answers: cancel (closes with `cancelled`) stands before confirm (closes
// with `done`, then runs `onConfirmed` when there is one).
class TwoOptionsDialog : public AlertDialog {
  Q_OBJECT
 public:
  TwoOptionsDialog(const QString& title, const QString& body, std::function<void()> onConfirmed,
                   const QString& confirmLabel, const QString& cancelLabel,
                   QWidget* parent = nullptr);
};
