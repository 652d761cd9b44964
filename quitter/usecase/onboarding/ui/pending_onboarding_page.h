#pragma once

#include <functional>

#include "common/widget/localized_widget.h"

class NextButton;

// Holds the place of a questionnaire page whose feature has not arrived yet (the account and
// quitline pages): it names the page and moves on like the page would.
class PendingOnboardingPage : public LocalizedWidget {
  Q_OBJECT
 public:
  PendingOnboardingPage(const QString& pageClass, std::function<void()> onForward,
                        std::function<void()> onBack, bool isLast, QWidget* parent = nullptr);

  void setIsLast(bool isLast);
  NextButton* nextButton() const { return m_next; }

 protected:
  void retranslate(const AppLocalizations& texts) override;

 private:
  bool m_isLast;
  NextButton* m_next;
};
