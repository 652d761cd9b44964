#pragma once

#include "quitter/usecase/home/api/overall_progress_widget_factory.h"

// The home's OverallProgress over figures computed once.
class HomeOverallProgressFactory : public OverallProgressWidgetFactory {
 public:
  QWidget* createOverallProgress(QWidget* parent, const Quitter& quitter) override;
};
