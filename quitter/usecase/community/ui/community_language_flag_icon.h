#pragma once

#include <QAbstractButton>
#include <functional>

class Flag;

// The community screen's room button: the selected room's flag, following the room.
class CommunityLanguageFlagIcon : public QAbstractButton {
  Q_OBJECT
 public:
  explicit CommunityLanguageFlagIcon(std::function<void()> onTapped, QWidget* parent = nullptr);

  Flag* flag() const { return m_flag; }
  QSize sizeHint() const override { return {48, 48}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void follow();

  Flag* m_flag;
};
