#pragma once

#include <QColor>
#include <QString>
#include <functional>

class QLabel;
class QWidget;

// A text of a widget preview in the body font at `size` and `weight`, in a colour that may
// follow the theme.
QLabel* previewText(const QString& text, double size, int weight,
                    std::function<QColor(const QWidget* widget)> color);

// The colours of preview texts: the theme's primary and secondary texts, and white.
QColor previewPrimaryText(const QWidget* widget);
QColor previewSecondaryText(const QWidget* widget);
QColor previewWhiteText(const QWidget* widget);
