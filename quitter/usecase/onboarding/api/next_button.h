#pragma once

#include <functional>
#include <optional>

#include "common/widget/localized_widget.h"

class AppButton;

// The questionnaire's full-width forward button. Without an action while it is not enabled; its
// label is "Next" unless the page gives another.
class NextButton : public LocalizedWidget {
  Q_OBJECT
 public:
  NextButton(std::function<void()> action, bool enabled = true,
             std::optional<QString> label = std::nullopt, QWidget* parent = nullptr);

  void setNextEnabled(bool enabled);
  bool isNextEnabled() const { return m_enabled; }
  void setAction(std::function<void()> action);
  // None: "Next".
  void setLabel(std::optional<QString> label);
  QString shownLabel() const;
  // What a tap does: the action when enabled, nothing otherwise.
  void press();

 protected:
  void retranslate(const AppLocalizations& texts) override;

 private:
  void refresh();

  std::function<void()> m_action;
  bool m_enabled;
  std::optional<QString> m_label;
  QString m_nextText;
  AppButton* m_button;
};
