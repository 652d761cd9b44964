#pragma once

#include <functional>

#include "common/widget/localized_widget.h"
#include "quitter/usecase/profile/api/coming_from.h"

class MyAvatarWidget;

// The app-bar button with the user's own picture: it opens the my-profile screen, telling it
// where it came from.
class AvatarAppBarWidget : public LocalizedWidget {
  Q_OBJECT
 public:
  AvatarAppBarWidget(ComingFrom comingFrom, std::function<void()> onBeforeOpen,
                     std::function<void()> onAfterOpen = {}, QWidget* parent = nullptr);

  void open();

 protected:
  void retranslate(const AppLocalizations& texts) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  ComingFrom m_comingFrom;
  std::function<void()> m_onBeforeOpen;
  std::function<void()> m_onAfterOpen;
};
