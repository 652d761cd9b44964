#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <optional>

// A member's picture in a circle: the cached public profile's avatar at its small size, the chat's
// placeholder without one and while it loads. Follows the profiles cache.
class MessageAvatarCircle : public QWidget {
  Q_OBJECT
 public:
  MessageAvatarCircle(QString nick, int size, QWidget* parent = nullptr);

  // The avatar file name shown, none for the placeholder.
  const std::optional<QString>& avatar() const { return m_avatar; }
  QSize sizeHint() const override { return {m_size, m_size}; }

 signals:
  void tapped();
  void longPressed();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void refresh();

  QString m_nick;
  int m_size;
  std::optional<QString> m_avatar;
  QImage m_image;
  qint64 m_pressedAt = -1;
};
