/*
 * Builds the web addresses of the product's social pages from the share handles, with a leading
 * "@" stripped; the Strava club has a fixed address instead.
 */
#include "quitter/usecase/settings/links/product_pages.h"

#include "quitter/share/share_settings.h"

namespace {

// "@velmora" -> "velmora".
QString account(const char* handle) {
  QString name = QString::fromUtf8(handle).trimmed();
  if (name.startsWith('@')) name.remove(0, 1);
  return name;
}

}  // namespace

namespace ProductPages {

QString facebook() {
  return "https://www.facebook.com/" + account(ShareSettings::kSocialHandle);
}

QString x() { return "https://x.com/" + account(ShareSettings::kSocialHandle); }

QString instagram() {
  return "https://www.instagram.com/" + account(ShareSettings::kSocialHandle);
}

// TikTok paths carry the "@", so it is stripped and put back: "@velmora" and "velmora" both end in
// "/@velmora".
QString tiktok() { return "https://www.tiktok.com/@" + account(ShareSettings::kTikTokHandle); }

QString stravaClub() { return QStringLiteral("https://www.strava.com/clubs/velmora"); }

}  // namespace ProductPages
