#pragma once

#include <QDateTime>
#include <QWidget>
#include <memory>

#include "quitter/data/quitter.h"

class Achievement;
class AppLocalizations;

// The picture an achievement is shared as: a white 1000 × 1000 canvas with the product's logo,
// the drawing (with the complete mark once unlocked), title, description, the unlock date once
// past and the slogan. Its texts ignore the user's text size.
class SharedAchievementWidget : public QWidget {
  Q_OBJECT
 public:
  SharedAchievementWidget(const AppLocalizations& texts,
                          std::shared_ptr<const Achievement> achievement, const Quitter& quitter,
                          const QDateTime& unlockTime, const QDateTime& now,
                          QWidget* parent = nullptr);
};
