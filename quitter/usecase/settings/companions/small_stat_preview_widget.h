#pragma once

#include "quitter/usecase/settings/companions/preview_surface.h"
#include "quitter/usecase/settings/companions/stat_sample.h"

// The preview of a small home-screen widget: one figure with its icon and label.
class SmallStatPreviewWidget : public PreviewSurface {
  Q_OBJECT
 public:
  explicit SmallStatPreviewWidget(const StatSample& sample, QWidget* parent = nullptr);
};
