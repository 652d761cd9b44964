#pragma once

#include <QUrl>
#include <QWidget>

class AppCachedNetworkImage;

// A video's picture, 100 high at 16:9 with rounded corners, with the play mark over its middle.
class YoutubePreviewWithPlayWidget : public QWidget {
  Q_OBJECT
 public:
  explicit YoutubePreviewWithPlayWidget(const QUrl& preview, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  AppCachedNetworkImage* m_image = nullptr;
  QWidget* m_play;
};
