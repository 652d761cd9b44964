#pragma once

class QWidget;

// The moderation's screens with sample data for the gallery, answered without the back end.
namespace ModerationGallerySamples {
QWidget* reportMessage();
QWidget* mutedUsers();
QWidget* reportedMessages();
QWidget* adminUserProfile();
}  // namespace ModerationGallerySamples
