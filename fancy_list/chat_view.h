#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "fancy_list/scroll_info.h"

class ChatController;
class FancyList;
class Scheduler;
class TimeProvider;

// A chat's list: a FancyList with a floating button that brings the newest rows back (shown
// only while the user moves towards them) and a callback when the user nears the oldest row.
class ChatView : public QWidget {
  Q_OBJECT
 public:
  enum class ScrollDirection { towardsTop, towardsBottom };

  struct Settings {
    ChatController* controller = nullptr;
    std::function<QWidget*()> loadingWidget;
    // Made once, placed over the bottom end corner of the list; its clicks are its own.
    std::function<QWidget*(ChatView* view)> floatingButton;
    // Called on every report while the user moves towards the top within `nearEndDistance` of it.
    std::function<void()> onReachingChatEnd;
    int nearEndDistance = 200;
    std::shared_ptr<Scheduler> scheduler;
    std::shared_ptr<TimeProvider> clock;
  };

  explicit ChatView(Settings settings, QWidget* parent = nullptr);

  FancyList* list() const { return m_list; }
  QWidget* floatingButton() const { return m_button; }
  bool isFloatingButtonShown() const { return m_buttonShown; }
  std::optional<ScrollDirection> scrollDirection() const { return m_direction; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void onScrollInfo(const ScrollInfo& info);
  void updateScrollDirection(double offset);
  void updateFloatingButton(const ScrollInfo& info);
  void checkIfReachingChatEnd(const ScrollInfo& info);
  void setFloatingButtonShown(bool shown);
  void placeFloatingButton();

  Settings m_settings;
  FancyList* m_list;
  QWidget* m_button = nullptr;
  bool m_buttonShown = false;
  std::optional<double> m_lastOffset;
  std::optional<ScrollDirection> m_direction;
};
