#pragma once

#include <QWidget>
#include <functional>

#include "quitter/usecase/community/ui/chat_input_editing.h"

class NamedIconButton;
class QPlainTextEdit;

// The chat's input row: the toggle between the keyboard and the emoji keyboard, the message field
// (at most 600 characters, 1 to 4 lines then scrolling inside) and the send button, which gives the
// field's whole text away.
class ChatMessageInputWidget : public QWidget {
  Q_OBJECT
 public:
  ChatMessageInputWidget(std::function<void(const QString& text)> send, QWidget* parent = nullptr);

  QPlainTextEdit* field() const { return m_field; }
  ChatInputState state() const;
  // Puts the text and cursor in the field; the field scrolls to its end when the cursor is there.
  void setState(const ChatInputState& state);
  void scrollToBottom();
  // The toggle shows the keyboard a tap brings: the system's while the emoji keyboard is open.
  void setEmojiKeyboardShown(bool shown);

 signals:
  // Text or cursor changed.
  void edited();
  void emojiToggleClicked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void onTextChanged();
  void fitHeight();

  QPlainTextEdit* m_field;
  NamedIconButton* m_toggle;
  ChatInputState m_lastAccepted;
  bool m_restoring = false;
};
