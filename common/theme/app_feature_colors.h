#pragma once

#include <QColor>

class QWidget;

// Named colours with one value for the dark and one for the light theme, chosen by the theme
// that applies to `widget`.
QColor primaryTextAdaptive(const QWidget* widget);
QColor secondaryTextAdaptive(const QWidget* widget);
QColor strokeAdaptive(const QWidget* widget);
QColor interactiveBackgroundColor(const QWidget* widget);
QColor homeRowBackground(const QWidget* widget);
QColor homeRowBackgroundOnHover(const QWidget* widget);
QColor adminReportsDismissForeground(const QWidget* widget);
QColor adminReportsInformationForeground(const QWidget* widget);
QColor communityMessageOptionsIcon(const QWidget* widget);

// Report-card backgrounds: a base colour at reduced opacity over the theme's card colour.
QColor adminReportsReasonBackground(const QWidget* widget);
QColor adminReportsDismissBackground(const QWidget* widget);
QColor adminReportsReporterHistoryBackground(const QWidget* widget);
QColor adminReportsInformationBackground(const QWidget* widget);
// The same for both themes.
QColor adminReportsHeaderHistoryBackground();

// `base` at `opacity` composited over `below`, opaque.
QColor compositeOver(const QColor& base, double opacity, const QColor& below);
