#pragma once

#include <QWidget>

// The rounded surface a chat message sits on: the user's own messages in the accent's light
// shade, the others' in the card colour.
class MessageBubble : public QWidget {
  Q_OBJECT
 public:
  enum class Owner { me, peer };
  explicit MessageBubble(Owner owner, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Owner m_owner;
};
