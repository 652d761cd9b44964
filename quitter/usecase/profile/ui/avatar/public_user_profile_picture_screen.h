#pragma once

#include <QImage>
#include <QRectF>
#include <QString>
#include <QWidget>

class AppCachedNetworkImage;
class PositionedAppBarButton;

// A member's picture over the whole screen: the small picture, the full one over it once it is
// there, in a square frame with rounded corners (the screen's width in portrait, its height in
// landscape) on a dark veil, the default avatar until a picture is there. A tap anywhere closes
// it, as does the close button.
class PublicUserProfilePictureScreen : public QWidget {
  Q_OBJECT
 public:
  explicit PublicUserProfilePictureScreen(QString avatar, QWidget* parent = nullptr);

  // Where the picture is drawn now.
  QRectF frame() const;
  AppCachedNetworkImage* fullPicture() const { return m_full; }
  AppCachedNetworkImage* smallPicture() const { return m_small; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QImage m_default;
  PositionedAppBarButton* m_close;
  AppCachedNetworkImage* m_small;
  AppCachedNetworkImage* m_full;
};
