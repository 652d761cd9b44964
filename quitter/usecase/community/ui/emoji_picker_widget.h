#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>

class QStackedLayout;
class QButtonGroup;

// The chat's emoji keyboard, 250 high under the input: a row of categories (the recently used
// first), a scrolling grid of the category's emojis and a backspace. With no recent emojis the
// first category says where they will appear.
class EmojiPickerWidget : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kHeight = 250;
  static constexpr int kMostRecents = 28;
  static constexpr const char* kRecentsKey = "emoji_keyboard_recents";

  EmojiPickerWidget(std::function<void(const QString& emoji)> onEmojiSelected,
                    std::function<void()> onBackspacePressed, QWidget* parent = nullptr);

  QStringList recents() const;
  int currentCategory() const;
  void showCategory(int index);
  // As a tap on that emoji of the shown category.
  void select(const QString& emoji);

 private:
  void rebuildRecents();

  std::function<void(const QString&)> m_onEmojiSelected;
  QStackedLayout* m_pages;
  QButtonGroup* m_tabs;
};
