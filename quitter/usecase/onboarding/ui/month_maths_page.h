#pragma once

#include <QDateTime>
#include <functional>

#include "common/widget/localized_widget.h"
#include "quitter/data/quitter.h"

class NextButton;
class OnboardingTitle;
class StatsItem;
class ThemedTextLabel;

// What the first month without smoking brings, for the answers given so far: the cigarettes
// avoided and the money saved 30 days after the quit date, whenever that is.
class MonthMathsPage : public LocalizedWidget {
  Q_OBJECT
 public:
  MonthMathsPage(std::function<void()> onForward, std::function<void()> onBack, bool isLast,
                 Quitter quitter, QWidget* parent = nullptr);

  // The figures' instant: the quit date plus exactly 30 days.
  static QDateTime referenceTime(const Quitter& quitter);

  void setQuitter(const Quitter& quitter);
  void setIsLast(bool isLast);

  StatsItem* cigarettesItem() const { return m_cigarettes; }
  StatsItem* moneyItem() const { return m_money; }
  NextButton* nextButton() const { return m_next; }

 protected:
  void retranslate(const AppLocalizations& texts) override;

 private:
  Quitter m_quitter;
  bool m_isLast;
  OnboardingTitle* m_title;
  StatsItem* m_cigarettes;
  StatsItem* m_money;
  QWidget* m_coin;
  ThemedTextLabel* m_health;
  NextButton* m_next;
};
