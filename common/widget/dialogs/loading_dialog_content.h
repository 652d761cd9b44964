#pragma once

#include "common/widget/dialogs/alert_dialog.h"

// The loading dialog's surface: only a turning progress indicator.
class LoadingDialogContent : public AlertDialog {
  Q_OBJECT
 public:
  explicit LoadingDialogContent(QWidget* parent = nullptr);
};
