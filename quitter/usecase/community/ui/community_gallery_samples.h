#pragma once

class QWidget;

// The community's screens with sample content for the gallery.
class CommunityGallerySamples {
 public:
  // The community screen with a conversation: members, the bot, a mention, a link, a room in
  // another script and markup that stays text.
  static QWidget* communityScreen();
};
