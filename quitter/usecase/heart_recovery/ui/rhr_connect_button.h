#pragma once

#include <functional>

#include "common/theme/brightness.h"
#include "common/theme/theme_override.h"
#include "common/theme/widgets/button_style.h"
#include "quitter/usecase/heart_recovery/data/rhr_provider.h"

class AppButton;

// White on black in the light theme, black on white in the dark one.
AppButtonStyle appleHealthButtonStyle(Brightness brightness);

// The button that connects the health store: "Connect Apple Health" in Apple's colours, else a
// plain "Connect health data". Without `onPressed` it is disabled; while loading a small
// progress circle precedes the label.
class RhrConnectButton : public ThemeOverride {
  Q_OBJECT
 public:
  RhrConnectButton(RhrProvider provider, bool loading, std::function<void()> onPressed,
                   QWidget* parent = nullptr);
  AppButton* button() const { return m_button; }

 protected:
  bool event(QEvent* event) override;

 private:
  void applyTheme();

  RhrProvider m_provider;
  AppButton* m_button = nullptr;
  bool m_applying = false;
};
