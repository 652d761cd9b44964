#pragma once

#include <QWidget>

#include "quitter/usecase/community/ui/message_view.h"

// Another member's message, or a mention row, from the start edge: the author's picture, then
// a bubble with the nick (the staff tick, the room of a mention, the options), the text in its
// room's direction, the time and the reply button.
class PeerMessage : public QWidget {
  Q_OBJECT
 public:
  explicit PeerMessage(MessageView view, QWidget* parent = nullptr);

  // For a mention, the room first; then the chat tab, and half a second later "@nick " in its
  // field.
  void onReplyClicked();

 private:
  QWidget* makeHeader();
  void openOptions();
  void openProfile();

  MessageView m_view;
};
