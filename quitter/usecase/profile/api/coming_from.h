#pragma once

// From where the my-profile screen was opened; the share leads back there.
enum class ComingFrom { home, community };
