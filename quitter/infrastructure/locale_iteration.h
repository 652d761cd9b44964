#pragma once

class QWidget;

// The app's cycling through its languages for the developer tools: every two seconds the next
// supported locale becomes the app's language. The app's window offers it to the widgets inside.
class LocaleIteration {
 public:
  virtual ~LocaleIteration() = default;

  virtual void startIterateThroughLocales() = 0;
  virtual void stopIterateThroughLocales() = 0;
  virtual bool isIteratingThroughLocales() const = 0;

  // The one of the window that holds `widget`; null outside the app (a screen's own tests).
  static LocaleIteration* of(const QWidget* widget);
};
