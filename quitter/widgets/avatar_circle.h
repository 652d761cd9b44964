#pragma once

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QUrl>
#include <QWidget>
#include <optional>

class AppCachedNetworkImage;
class CacheManager;

// A member's picture in a circle: the default avatar behind, the picture over it once it is
// there (cover fit). A picture that cannot be had leaves the default showing.
class AvatarCircle : public QWidget {
  Q_OBJECT
 public:
  static constexpr const char* kDefaultAvatarAsset = ":/packages/common/assets/chat/avatar.png";

  // `background`: a disc under everything (none: transparent).
  AvatarCircle(double radius, std::optional<QColor> background = std::nullopt,
               QWidget* parent = nullptr);

  // A picture from the back end (none: the default alone).
  void setNetworkPicture(const std::optional<QUrl>& url,
                         std::shared_ptr<CacheManager> cacheManager = {});
  // A picture on this device (a file or a resource).
  void setLocalPicture(const QString& path);
  void setDefaultPicture();
  // Without the default behind, nothing shows until the picture is there (a layer over another).
  void setShowsDefault(bool shows);

  // What is drawn over the default now (null: nothing yet, or none).
  QImage shownPicture() const;
  std::optional<QUrl> networkPicture() const;
  // The picture from the back end could not be had.
  bool networkPictureFailed() const;
  double radius() const { return m_radius; }

  QSize sizeHint() const override;

 signals:
  void networkPictureFailedToLoad();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void forgetNetworkPicture();

  double m_radius;
  std::optional<QColor> m_background;
  QImage m_default;
  QImage m_local;
  bool m_showsDefault = true;
  QPointer<AppCachedNetworkImage> m_network;
};
