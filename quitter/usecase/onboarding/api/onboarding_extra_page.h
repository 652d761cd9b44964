#pragma once

#include "common/widget/localized_widget.h"

// A page that another feature adds to the questionnaire after the price page. Its forward button
// reads "Finish" while no page follows it and "Next" otherwise; the questionnaire tells it
// whenever the page list changes.
class OnboardingExtraPage : public LocalizedWidget {
  Q_OBJECT
 public:
  virtual void setIsLast(bool isLast) = 0;

 protected:
  explicit OnboardingExtraPage(QWidget* parent = nullptr) : LocalizedWidget(parent) {}
};
