#pragma once

#include <QRectF>
#include <QSizeF>

// How a picture is fitted into a box; the result is centred in the box.
enum class BoxFit {
  contain,    // as large as fits, proportions kept
  cover,      // fills the box, proportions kept, the overflow cut
  fill,       // stretched to the box
  scaleDown,  // like contain, but never enlarged
};

// Where a picture of `source` size lands inside `box`.
QRectF fittedRect(BoxFit fit, const QSizeF& source, const QRectF& box);
