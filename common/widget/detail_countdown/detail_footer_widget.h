#pragma once

#include <QPointer>
#include <chrono>

#include "common/widget/detail_countdown/share_callbacks.h"
#include "common/widget/localized_widget.h"

class CountdownWidget;
class CompletedCountdownWidget;

// The end of a health or achievement detail screen: the countdown while time remains (zero
// included), the congratulation with the share controls once it is past.
class DetailFooterWidget : public LocalizedWidget {
  Q_OBJECT
 public:
  DetailFooterWidget(std::chrono::microseconds remaining, ShareCallbacks share,
                     QWidget* parent = nullptr);

  // The screen sets a fresh remaining time at each of its ticks.
  void setRemaining(std::chrono::microseconds remaining);

  CountdownWidget* countdown() const;
  CompletedCountdownWidget* completed() const;

 protected:
  void retranslate(const AppLocalizations& texts) override;

 private:
  void rebuild(const AppLocalizations& texts);

  std::chrono::microseconds m_remaining;
  ShareCallbacks m_share;
  QPointer<CountdownWidget> m_countdown;
  QPointer<CompletedCountdownWidget> m_completed;
};
