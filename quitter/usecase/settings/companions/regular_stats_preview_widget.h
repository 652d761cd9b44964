#pragma once

#include <QList>

#include "quitter/usecase/settings/companions/preview_surface.h"
#include "quitter/usecase/settings/companions/stat_sample.h"

// The preview of the overall-progress widget: four figures in two rows, each with its icon.
class RegularStatsPreviewWidget : public PreviewSurface {
  Q_OBJECT
 public:
  explicit RegularStatsPreviewWidget(const QList<StatSample>& samples, QWidget* parent = nullptr);
};
