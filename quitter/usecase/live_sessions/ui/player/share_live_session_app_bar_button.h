#pragma once

#include "quitter/widgets/share_icon_button.h"

// Shares the video's watch page through the share sheet.
class ShareLiveSessionAppBarButton : public ShareIconButton {
  Q_OBJECT
 public:
  explicit ShareLiveSessionAppBarButton(QString videoId, QWidget* parent = nullptr);

 private:
  QString m_videoId;
};
