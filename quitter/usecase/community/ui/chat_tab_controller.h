#pragma once

#include <functional>

// What the community screen asks of its chat tab; the tab fills both in.
struct ChatTabController {
  std::function<void()> saveDraft;
  // Closes the emoji keyboard when it is open; true when it was.
  std::function<bool()> closeEmojiKeyboard;
};
