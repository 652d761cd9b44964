#pragma once

#include "quitter/data/quitter.h"

class QWidget;

// Makes the home's four headline figures for some quit data at the moment of the call (a
// member's public profile shows them); they are not refreshed. Registered by the home feature.
class OverallProgressWidgetFactory {
 public:
  virtual ~OverallProgressWidgetFactory() = default;
  virtual QWidget* createOverallProgress(QWidget* parent, const Quitter& quitter) = 0;
};
