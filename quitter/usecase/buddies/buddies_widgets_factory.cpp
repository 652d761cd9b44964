/*
 * Gives each caller a new widget built with the given parent; callers need only the factory
 * interfaces, not BuddiesTab or BuddyCard.
 */
#include "quitter/usecase/buddies/buddies_widgets_factory.h"

#include "quitter/usecase/buddies/ui/buddies_tab.h"
#include "quitter/usecase/buddies/ui/buddy_card.h"

QWidget* BuddiesWidgetsFactory::createBuddiesTab(QWidget* parent) { return new BuddiesTab(parent); }

QWidget* BuddiesWidgetsFactory::createBuddyCard(QWidget* parent, const QString& nick) {
  return new BuddyCard(nick, parent);
}
