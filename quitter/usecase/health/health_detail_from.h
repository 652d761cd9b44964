#pragma once

// Where a health improvement's detail screen was opened from.
enum class HealthDetailFrom { list, notification };
