#pragma once

// Where an achievement's detail screen was opened from.
enum class AchievementFrom { home, list, notification };
