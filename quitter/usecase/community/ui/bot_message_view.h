#pragma once

#include <QLabel>

// A message of the chat's bot: its text centred, small, never read as markup.
class BotMessageView : public QLabel {
  Q_OBJECT
 public:
  explicit BotMessageView(const QString& text, QWidget* parent = nullptr);
};
