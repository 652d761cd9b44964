#pragma once

#include <QString>

class QWidget;

// A network's 24 × 24 icon, tinted white.
QWidget* shareNetworkIcon(const QString& asset);
