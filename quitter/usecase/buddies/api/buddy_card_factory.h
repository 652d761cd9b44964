#pragma once

class QString;
class QWidget;

// The card a public profile shows for another member: a line that follows the invitation between
// the two ("wants to be your buddy" or the call to fight tobacco together) and the buddy button.
// Registered by the buddies feature.
class BuddyCardFactory {
 public:
  virtual ~BuddyCardFactory() = default;
  virtual QWidget* createBuddyCard(QWidget* parent, const QString& nick) = 0;
};
