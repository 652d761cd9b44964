#pragma once

#include "quitter/usecase/buddies/api/buddy_card_factory.h"
#include "quitter/usecase/community/api/buddies_tab_factory.h"

// What the buddies place in other features' screens: the community's buddies tab and the
// public profile's buddy card.
class BuddiesWidgetsFactory : public BuddiesTabFactory, public BuddyCardFactory {
 public:
  QWidget* createBuddiesTab(QWidget* parent) override;
  QWidget* createBuddyCard(QWidget* parent, const QString& nick) override;
};
