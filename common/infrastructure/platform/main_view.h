#pragma once

#include <QSizeF>

class QWidget;

// The app's main view (its window), for the questions asked without a widget at hand.
namespace MainView {
void set(QWidget* view);
// The view's size in logical pixels; an empty size before the UI has started.
QSizeF logicalSize();
}  // namespace MainView
