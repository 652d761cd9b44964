#pragma once

#include <QWidget>
#include <functional>

#include "common/widget/localized_widget.h"
#include "quitter/usecase/onboarding/model/typed_number_text.h"

class Cursor;
class Keyboard;
class NextButton;
class OnboardingAnswer;
class OnboardingTitle;
class QHBoxLayout;
class QVBoxLayout;

// What the numeric onboarding pages share: a title, the typed answer with its cursor, the next
// button (enabled while the answer is not zero) and the keypad. Every accepted key reports the
// new value at once.
class TypedNumberPage : public LocalizedWidget {
  Q_OBJECT
 public:
  const TypedNumberText& typed() const { return m_typed; }
  NextButton* nextButton() const { return m_next; }
  Keyboard* keyboard() const { return m_keyboard; }

 protected:
  TypedNumberPage(TypedNumberText::Kind kind, double value, std::function<void(double)> onUpdate,
                  std::function<void()> onForward, std::function<void()> onBack,
                  QWidget* parent = nullptr);

  virtual QString title(const AppLocalizations& texts) const = 0;
  void retranslate(const AppLocalizations& texts) override;

  // The row of the answer, for what stands before and after it (a currency symbol).
  QHBoxLayout* answerRow() const { return m_answerRow; }
  int answerTextIndex() const;
  // Under the answer, above the free space.
  void addBelowAnswer(QWidget* widget);
  void setForward(std::function<void()> onForward);

 private:
  void apply(bool accepted);

  TypedNumberText m_typed;
  std::function<void(double)> m_onUpdate;
  std::function<void()> m_onForward;
  OnboardingTitle* m_title;
  OnboardingAnswer* m_answer;
  QHBoxLayout* m_answerRow;
  QVBoxLayout* m_column;
  int m_belowAnswerIndex;
  NextButton* m_next;
  Keyboard* m_keyboard;
};
