#pragma once

#include <functional>

#include "common/widget/button/appbar_back_button.h"

// The back button that the questionnaire's pages float over their top corner on the reading
// side (top left in left-to-right languages), following the page's size and direction. It always
// shows: it runs its page's back action, also on the navigator's first route.
class OverlayBackButton : public AppBarBackButton {
  Q_OBJECT
 public:
  OverlayBackButton(QWidget* page, std::function<void()> onBack);

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void place();
};
