#pragma once

#include <QString>

class QWidget;

// A page that shows only a progress indicator in its middle; the indicator is named `name`.
QWidget* centredProgress(const QString& name);
