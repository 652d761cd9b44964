#pragma once

class QScrollArea;
class QWidget;

// A transparent, vertically scrolling area holding `column` in the common maximum-width
// container, stretched to the width.
QScrollArea* cravingsScrollArea(QWidget* column);
