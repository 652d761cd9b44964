#pragma once

#include <QString>

// The health store a data source reads.
enum class RhrProvider { appleHealth, healthConnect };

namespace RhrProviders {
// "Apple Health", "Health Connect".
QString displayName(RhrProvider provider);
// "apple_health", "health_connect".
QString identifier(RhrProvider provider);
}  // namespace RhrProviders
