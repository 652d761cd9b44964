#pragma once

class QWidget;

// Makes the community screen's buddies tab. Registered by the buddies feature; without one the
// community shows the tab's placeholder.
class BuddiesTabFactory {
 public:
  virtual ~BuddiesTabFactory() = default;
  virtual QWidget* createBuddiesTab(QWidget* parent) = 0;
};
