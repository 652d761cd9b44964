#pragma once

#include <QString>

// The product's pages the settings hub opens, from the build's web domain.
namespace SettingsAddresses {
QString faq();
QString installPage();
QString askTheBot();
}  // namespace SettingsAddresses
