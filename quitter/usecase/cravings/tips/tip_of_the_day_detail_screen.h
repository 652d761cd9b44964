#pragma once

#include <QWidget>

#include "quitter/usecase/cravings/tips/tip_of_the_day.h"

// One released tip with its illustration.
class TipOfTheDayDetailScreen : public QWidget {
  Q_OBJECT
 public:
  explicit TipOfTheDayDetailScreen(const TipOfTheDay& tip, QWidget* parent = nullptr);

  const TipOfTheDay& tip() const { return m_tip; }

 private:
  TipOfTheDay m_tip;
};
