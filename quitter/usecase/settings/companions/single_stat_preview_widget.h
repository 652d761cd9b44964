#pragma once

#include "quitter/usecase/settings/companions/preview_surface.h"

// The preview of a 2 x 1 widget: one figure over its label.
class SingleStatPreviewWidget : public PreviewSurface {
  Q_OBJECT
 public:
  SingleStatPreviewWidget(const QString& value, const QString& label, QWidget* parent = nullptr);
};
