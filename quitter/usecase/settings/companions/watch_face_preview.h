#pragma once

#include "quitter/usecase/settings/companions/preview_surface.h"

// A watch face at 10:09 with a rectangular complication (days quit) and a round one (money
// saved).
class WatchFacePreview : public PreviewSurface {
  Q_OBJECT
 public:
  WatchFacePreview(const QString& money, const QString& daysLabel, QWidget* parent = nullptr);
};
