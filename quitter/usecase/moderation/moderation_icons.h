#pragma once

// The Material icons of the moderation's screens, by the mobile toolkit's code points (see
// common/fonts/material_icons.cpp).
namespace ModerationIcons {
inline constexpr char32_t kBan = 0xF379;             // shield
inline constexpr char32_t kBanSilently = 0xE6BE;     // visibility_off
inline constexpr char32_t kBanForever = 0xF888;      // lock_outline
inline constexpr char32_t kUnban = 0xE159;           // check_circle
inline constexpr char32_t kGavel = 0xE2D3;           // gavel
inline constexpr char32_t kNeutralAction = 0xE1F6;   // done
inline constexpr char32_t kMessageReport = 0xE155;   // chat_bubble_outline
inline constexpr char32_t kMemberReport = 0xE497;    // person_outline
inline constexpr char32_t kPerson = 0xE497;          // person_outline
inline constexpr char32_t kComment = 0xE155;         // chat_bubble_outline
inline constexpr char32_t kTranslate = 0xE366;       // language
inline constexpr char32_t kDismiss = 0xE16A;         // close
inline constexpr char32_t kRefresh = 0xE692;         // update
inline constexpr char32_t kWarning = 0xF2D0;         // privacy_tip
inline constexpr char32_t kQueue = 0xE547;           // rule
inline constexpr char32_t kApprove = 0xE159;         // check_circle
inline constexpr char32_t kPushTokens = 0xF237;      // notifications_none
inline constexpr char32_t kThirdPartyLogins = 0xE380;  // link
inline constexpr char32_t kPassword = 0xF4AA;        // vpn_key
inline constexpr char32_t kCache = 0xE1B9;           // delete
inline constexpr char32_t kMentionPush = 0xE450;     // notifications_active
inline constexpr char32_t kDebugPush = 0xE571;       // send
}  // namespace ModerationIcons
