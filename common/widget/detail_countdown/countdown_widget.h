#pragma once

#include <chrono>

#include "common/widget/localized_widget.h"

class QLabel;
class TimeCountdownWidget;

// The countdown block of a detail screen: a thick divider, a heading and the time to go.
class CountdownWidget : public LocalizedWidget {
  Q_OBJECT
 public:
  explicit CountdownWidget(std::chrono::microseconds remaining, QWidget* parent = nullptr);

  void setRemaining(std::chrono::microseconds remaining);
  TimeCountdownWidget* timeCountdown() const { return m_time; }

 protected:
  void retranslate(const AppLocalizations& texts) override;

 private:
  QLabel* m_title;
  QLabel* m_body;
  TimeCountdownWidget* m_time;
};
