#pragma once

// From where a public profile screen was opened; only its mute actions differ.
enum class PublicUserProfileSource { chat, mutedUsersList };
