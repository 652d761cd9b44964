#include "common/fonts/material_icons.h"

#include <QDebug>
#include <QHash>
#include <algorithm>

#include "common/common_log.h"

namespace {

// Icon name → this font's code point.
const QHash<QString, char32_t>& materialIconGlyphs() {
  static const QHash<QString, char32_t> glyphs{
      {"access_time", 0xE192},
      {"account_circle", 0xE853},
      {"add", 0xE145},
      {"arrow_back", 0xE5C4},
      {"arrow_back_ios", 0xE5E0},
      {"arrow_downward", 0xE5DB},
      {"arrow_drop_down", 0xE5C5},
      {"arrow_forward_ios", 0xE5E1},
      {"backspace", 0xE14A},
      {"block", 0xE14B},
      {"brightness_4", 0xE3A9},
      {"brush", 0xE3AE},
      {"camera_alt", 0xE3B0},
      {"chat_bubble_outline", 0xE0CB},
      {"check", 0xE5CA},
      {"check_circle", 0xE86C},
      {"chevron_right", 0xE5CC},
      {"circle", 0xEF4A},
      {"clear", 0xE14C},
      {"close", 0xE5CD},
      {"cloud_upload", 0xE2C3},
      {"comment", 0xE0B9},
      {"content_copy", 0xE14D},
      {"cookie", 0xEAAC},
      {"delete", 0xE872},
      {"delete_outline", 0xE92E},
      {"devices", 0xE1B1},
      {"directions_car", 0xE531},
      {"directions_run", 0xE566},
      {"done", 0xE876},
      {"drag_handle", 0xE25D},
      {"edit", 0xE3C9},
      {"fastfood", 0xE57A},
      {"favorite", 0xE87D},
      {"file_download_done", 0xE9AA},
      {"folder_zip", 0xEB2C},
      {"fullscreen", 0xE5D0},
      {"gavel", 0xE90E},
      {"group", 0xE7EF},
      {"help_outline", 0xE8FD},
      {"image", 0xE3F4},
      {"insert_emoticon", 0xE24E},
      {"ios_share", 0xE6B8},
      {"keyboard", 0xE312},
      {"language", 0xE894},
      {"lightbulb_outline", 0xE90F},
      {"link", 0xE157},
      {"location_on", 0xE0C8},
      {"lock_outline", 0xE899},
      {"login", 0xEA77},
      {"logout", 0xE9BA},
      {"memory", 0xE322},
      {"menu", 0xE5D2},
      {"menu_book", 0xEA19},
      {"monitor_heart", 0xEAA2},
      {"more_vert", 0xE5D4},
      {"navigate_next", 0xE409},
      {"notifications_active", 0xE7F7},
      {"notifications_none", 0xE7F5},
      {"ondemand_video", 0xE63A},
      {"open_in_new", 0xE89E},
      {"pause", 0xE034},
      {"people_alt", 0xEA21},
      {"person", 0xE7FD},
      {"person_off", 0xE510},
      {"person_outline", 0xE7FF},
      {"pets", 0xE91D},
      {"phone_android", 0xE324},
      {"phone_iphone", 0xE325},
      {"play_arrow", 0xE037},
      {"policy", 0xEA17},
      {"privacy_tip", 0xF0DC},
      {"report", 0xE160},
      {"rocket_launch", 0xEB9B},
      {"rule", 0xF1C2},
      {"schedule", 0xE8B5},
      {"search", 0xE8B6},
      {"send", 0xE163},
      {"settings", 0xE8B8},
      {"share", 0xE80D},
      {"shield", 0xE9E0},
      {"smart_toy", 0xF06C},
      {"smoke_free", 0xEB4A},
      {"star_rate", 0xF0EC},
      {"tablet_mac", 0xE331},
      {"translate", 0xE8E2},
      {"update", 0xE923},
      {"videocam", 0xE04B},
      {"visibility", 0xE8F4},
      {"visibility_off", 0xE8F5},
      {"volume_off", 0xE04F},
      {"vpn_key", 0xE0DA},
      {"warning", 0xE002},
      {"watch", 0xE334},
      {"web", 0xE051},
      {"widgets", 0xE1BD},
  };
  return glyphs;
}

// Toolkit code point → icon name. Outlined and rounded variants name the icon they draw.
const QHash<char32_t, QString>& materialIconNamesByCodePoint() {
  static const QHash<char32_t, QString> names{
      {0xE047, "add"},
      {0xE092, "arrow_back"},
      {0xE093, "arrow_back_ios"},
      {0xE098, "arrow_drop_down"},
      {0xE09C, "arrow_forward_ios"},
      {0xE155, "chat_bubble_outline"},
      {0xE159, "check_circle"},
      {0xE15F, "chevron_right"},
      {0xE16A, "close"},
      {0xE190, "content_copy"},
      {0xE1B9, "delete"},
      {0xE1BB, "delete_outline"},
      {0xE1CB, "devices"},
      {0xE1F6, "done"},
      {0xE1FD, "drag_handle"},
      {0xE21A, "edit"},
      {0xE2CB, "fullscreen"},
      {0xE2D3, "gavel"},
      {0xE366, "language"},
      {0xE380, "link"},
      {0xE3DB, "memory"},
      {0xE3DC, "menu"},
      {0xE404, "more_vert"},
      {0xE41D, "navigate_next"},
      {0xE450, "notifications_active"},
      {0xE457, "ondemand_video"},
      {0xE47C, "pause"},
      {0xE48E, "open_in_new"},
      {0xE497, "person_outline"},
      {0xE4A3, "phone_android"},
      {0xE4AA, "phone_iphone"},
      {0xE547, "rule"},
      {0xE556, "schedule"},
      {0xE571, "send"},
      {0xE593, "share"},
      {0xE63F, "tablet_mac"},
      {0xE692, "update"},
      {0xE6B1, "videocam"},
      {0xE6BD, "visibility"},
      {0xE6BE, "visibility_off"},
      {0xE6DD, "web"},
      {0xEEF7, "brightness_4"},
      {0xEF02, "brush"},
      {0xEF1E, "camera_alt"},
      {0xF0D9, "group"},
      {0xF120, "image"},
      {0xF193, "location_on"},
      {0xF237, "notifications_none"},
      {0xF26A, "people_alt"},
      {0xF2D0, "privacy_tip"},
      {0xF36E, "settings"},
      {0xF379, "shield"},
      {0xF4AA, "vpn_key"},
      {0xF4B2, "watch"},
      {0xF4C7, "widgets"},
      {0xF888, "lock_outline"},
      {0xF00A0, "play_arrow"},
      {0xF055D, "rocket_launch"},
      {0xF05D3, "cookie"},
  };
  return names;
}

}  // namespace

QString MaterialIcons::glyph(const QString& name) {
  const auto& glyphs = materialIconGlyphs();
  const auto it = glyphs.constFind(name);
  if (it == glyphs.constEnd()) {
    qCWarning(lcFonts) << "No Material icon named" << name;
    return {};
  }
  const char32_t glyph = *it;
  return QString::fromUcs4(&glyph, 1);
}

QString MaterialIcons::glyph(char32_t codePoint) {
  const QString name = nameOf(codePoint);
  if (name.isEmpty()) {
    qCWarning(lcFonts) << "No Material icon for the code point" << Qt::hex << quint32(codePoint);
    return {};
  }
  return glyph(name);
}

QString MaterialIcons::nameOf(char32_t codePoint) {
  return materialIconNamesByCodePoint().value(codePoint);
}

QStringList MaterialIcons::names() {
  QStringList names = materialIconGlyphs().keys();
  std::sort(names.begin(), names.end());
  return names;
}
