#pragma once

#include "quitter/usecase/settings/companions/preview_surface.h"

// A lock screen at 9:41 with four round glass widgets: money saved, days quit, cigarettes
// avoided and time won back.
class LockScreenPreview : public PreviewSurface {
  Q_OBJECT
 public:
  explicit LockScreenPreview(const QString& money, QWidget* parent = nullptr);
};
