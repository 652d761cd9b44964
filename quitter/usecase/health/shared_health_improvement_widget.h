#pragma once

#include <QDateTime>
#include <QWidget>

#include "quitter/usecase/health/api/health_improvement.h"

class AppLocalizations;

// The picture a health improvement is shared as: a white 1000 × 1000 canvas with the header, the
// reach date once past, a ring with the percentage over the light background, the text, and the
// product's logo with the slogan. Its texts ignore the user's text size.
class SharedHealthImprovementWidget : public QWidget {
  Q_OBJECT
 public:
  SharedHealthImprovementWidget(const AppLocalizations& texts, const HealthImprovement& improvement,
                                double progress, const QDateTime& reachTime, const QDateTime& now,
                                QWidget* parent = nullptr);
};
