#pragma once

#include <functional>

#include "common/widget/localized_widget.h"
#include "platform/social_sign_in.h"

class QLabel;
class QGraphicsDropShadowEffect;

// A provider's button: filled in the provider's colour, its white icon at the start and the label
// centred, raised while pressed, hovered or focused.
class SocialLoginButton : public LocalizedWidget {
  Q_OBJECT
 public:
  explicit SocialLoginButton(SocialSignIn::Provider provider, QWidget* parent = nullptr);

  static QColor colorOf(SocialSignIn::Provider provider);
  // "apple", "google" or "facebook": the icon's name.
  static QString nameOf(SocialSignIn::Provider provider);

  // A click or Space/Enter runs it; without one the button only shows the provider.
  void setOnPressed(std::function<void()> onPressed);
  SocialSignIn::Provider provider() const { return m_provider; }

 protected:
  void retranslate(const AppLocalizations& texts) override;
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void updateElevation();

  SocialSignIn::Provider m_provider;
  std::function<void()> m_onPressed;
  QLabel* m_label = nullptr;
  QGraphicsDropShadowEffect* m_shadow = nullptr;
  bool m_hovered = false;
  bool m_pressed = false;
};
