#pragma once

#include <QList>
#include <QString>
#include <QWidget>
#include <optional>

// A row of overlapping round avatars: each one 1.5 radii further from the start edge than the
// one before and drawn over it, ringed in the page's background colour so the overlap reads as
// a cut-out. An absent file name shows the placeholder avatar.
class StackedAvatars : public QWidget {
  Q_OBJECT
 public:
  static constexpr double kBorderWidth = 2.0;
  static constexpr const char* kPlaceholderAsset = "packages/common/assets/chat/avatar.png";

  StackedAvatars(QList<std::optional<QString>> avatarFileNames, double radius,
                 QWidget* parent = nullptr);

  // The avatar at `index` (object name "stacked_avatar_<index>").
  QWidget* avatarAt(int index) const;
  double step() const { return 1.5 * m_radius; }

  QSize sizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void placeAvatars();

  double m_radius;
  QList<QWidget*> m_avatars;
};
