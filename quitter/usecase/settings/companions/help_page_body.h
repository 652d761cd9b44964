#pragma once

class QWidget;

// The body of the widget and watch help pages: `cards` scrolling over a grey of their own, with
// the safe area kept free below them.
QWidget* helpPageBody(QWidget* cards);
