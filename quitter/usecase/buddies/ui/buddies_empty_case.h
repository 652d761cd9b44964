#pragma once

#include <QString>
#include <QWidget>
#include <functional>

// The buddies' picture with a title, a body and a text button, centred in a scroll view: the
// empty list, the empty requests and the signed-out tab. Without an action the button keeps
// its place, invisible, so that the layouts match.
class BuddiesEmptyCase : public QWidget {
  Q_OBJECT
 public:
  struct Content {
    QString title;
    QString body;
    QString buttonLabel;
    std::function<void()> onButtonPressed;
    // The signed-out tab: 24 left, top and right, 8 below, and 24 under the picture.
    bool signedOutLook = false;
  };

  explicit BuddiesEmptyCase(Content content, QWidget* parent = nullptr);
};
