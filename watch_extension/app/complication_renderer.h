#pragma once

#include <QImage>
#include <QSizeF>
#include <Qt>

#include "watch_extension/interface/complication_family.h"
#include "watch_extension/interface/complication_template.h"

// Draws a complication's template as a watch face shows it in its family's place, so that a
// person can look at the complications without a watch.
namespace ComplicationRenderer {
// The family's place on the face, in points.
QSizeF size(ComplicationFamily family);
// The template at `scale` pixels per point, laid out in `direction`; a `sample` template has
// its large modular columns swapped (labels first).
QImage render(ComplicationFamily family, const ComplicationTemplate& complicationTemplate,
              bool sample, double scale, Qt::LayoutDirection direction);
}  // namespace ComplicationRenderer
