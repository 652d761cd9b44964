#pragma once

// How often the chat's prompt to turn mention notifications on was dismissed; removing both
// preferences makes its first attempt due again (the developer tools do).
struct MentionNotificationPromptCadence {
  static constexpr const char* kDismissCountKey = "mention_notification_prompt_dismiss_count";
  static constexpr const char* kLastDismissAtKey = "mention_notification_prompt_last_dismiss_at";
};
