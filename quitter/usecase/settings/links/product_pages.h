#pragma once

#include <QString>

// The product's own pages on social networks, from the build's account handles.
namespace ProductPages {
QString facebook();
QString x();
QString instagram();
QString tiktok();
// The product's club on Strava.
QString stravaClub();
}  // namespace ProductPages
