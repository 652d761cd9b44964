#pragma once

#include <QSizeF>
#include <Qt>

class QWidget;

// Layout questions asked of a widget's place in the app.
bool isLandscape(const QWidget* widget);
bool isLTR(const QWidget* widget);
bool isRTL(const QWidget* widget);

namespace AppAlignment {
// Vertically centred at the start edge: right in right-to-left text, else left.
Qt::Alignment start(const QWidget* widget);
}

namespace TextScaleUtils {
// Infinite width, and 56 times the user's text scale as height.
QSizeF createScaledSize(const QWidget* widget);
}
