#pragma once

#include <QUrl>
#include <QWidget>

class AppCachedNetworkImage;

// An expert's picture in a circle, through the image cache; a grey disc until it is there.
class ExpertAvatar : public QWidget {
  Q_OBJECT
 public:
  ExpertAvatar(const QUrl& picture, int size, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  AppCachedNetworkImage* m_image;
};
