#pragma once

#include <QString>

enum class SocialNetwork { x, instagram, facebook, tiktok, generic };

// "x", "instagram", "facebook", "tiktok", "generic".
QString socialNetworkName(SocialNetwork network);
