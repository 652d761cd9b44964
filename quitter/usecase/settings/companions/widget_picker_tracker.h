#pragma once

// Analytics of the home-screen widgets page.
class WidgetPickerTracker {
 public:
  // A widget card was tapped: sent before the pin request, whatever the user then does.
  void trackWidgetInstall() const;
};
