#pragma once

#include <QWidget>

#include "quitter/usecase/community/ui/message_view.h"

// The user's own message, towards the end edge: the bubble with the text and the received tick
// (there once the server's copy replaced the optimistic row), then the user's picture.
class MyMessage : public QWidget {
  Q_OBJECT
 public:
  explicit MyMessage(MessageView view, QWidget* parent = nullptr);

 private:
  MessageView m_view;
};
