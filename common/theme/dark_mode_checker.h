#pragma once

class QWidget;

// True when the theme that applies to `widget` is dark: every adaptive colour picks its dark or
// light value by this test.
bool isDarkMode(const QWidget* widget);
