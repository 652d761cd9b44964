#pragma once

// The entries of another member's profile menu.
enum class PublicUserProfileMenuOptions { mute, muteAndReport, unmute, admin };
