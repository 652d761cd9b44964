#pragma once

#include <QCoro/QCoroTask>
#include <chrono>
#include <functional>
#include <optional>

#include "common/widget/localized_widget.h"

class AppTextButton;
class NextButton;
class OnboardingTitle;
class QVariantAnimation;
class ThemedTextLabel;

// Asks for the notification permission: a question view, and the view that thanks for it once
// granted. "Maybe later" and the granted view's button finish after a half-second pause.
class RequestEnableNotificationsPage : public LocalizedWidget {
  Q_OBJECT
 public:
  enum class Outcome { granted, denied };

  static constexpr std::chrono::milliseconds kFinishDelay{500};

  RequestEnableNotificationsPage(std::function<void()> onFinish, std::function<void()> onBack,
                                 QWidget* parent = nullptr);

  const std::optional<Outcome>& outcome() const { return m_outcome; }
  bool isFinishing() const { return m_finishing; }

  // The main button of the question view.
  void allow();
  void finish();

 protected:
  void retranslate(const AppLocalizations& texts) override;

 private:
  QCoro::Task<> requestPermission();
  QCoro::Task<> finishAfterPause();
  void showOutcome();

  std::function<void()> m_onFinish;
  std::optional<Outcome> m_outcome;
  bool m_finishing = false;
  QWidget* m_questionView;
  QWidget* m_grantedView;
  OnboardingTitle* m_questionTitle;
  ThemedTextLabel* m_questionBody;
  NextButton* m_allowButton;
  AppTextButton* m_laterButton;
  OnboardingTitle* m_grantedTitle;
  ThemedTextLabel* m_grantedBody;
  NextButton* m_grantedButton;
  QVariantAnimation* m_crossFade;
  QString m_allowText;
  QString m_openSettingsText;
};
