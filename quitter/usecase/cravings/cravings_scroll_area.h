#pragma once

class QScrollArea;
class QWidget;

// A transparent, vertically scrolling area holding `column` centred and at most 800 wide,
// stretched to the width up to that.
QScrollArea* cravingsScrollArea(QWidget* column);
