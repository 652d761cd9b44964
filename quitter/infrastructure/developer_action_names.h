#pragma once

#include <QString>

// The names of what the developer tools ask the features to do (DeveloperActions): one constant
// that the offering feature and the asking screen both use. The sheets and dialogs are named
// after their class, as the gallery names them.
namespace DeveloperActionNames {
// Notifications with the developer tools' short delays (200 ms "now", or 5 s).
inline constexpr QLatin1StringView kLoremIpsumNotification{"lorem ipsum notification"};
inline constexpr QLatin1StringView kTimeToQuitNotification{"time to quit notification"};
inline constexpr QLatin1StringView kHealthNotificationNow{"health notification now"};
inline constexpr QLatin1StringView kHealthNotificationInFiveSeconds{"health notification in 5 s"};
inline constexpr QLatin1StringView kScheduleHealthNotifications{"schedule health notifications"};
inline constexpr QLatin1StringView kAchievementNotificationNow{"achievement notification now"};
inline constexpr QLatin1StringView kAchievementNotificationInFiveSeconds{
    "achievement notification in 5 s"};
inline constexpr QLatin1StringView kMoneyAchievementNotificationNow{
    "money achievement notification now"};
inline constexpr QLatin1StringView kAllAchievementNotificationsInFiveSeconds{
    "all achievement notifications in 5 s"};
inline constexpr QLatin1StringView kScheduleAchievementNotifications{
    "schedule achievement notifications"};
inline constexpr QLatin1StringView kSpecialDayNotificationsNow{"special day notifications now"};
inline constexpr QLatin1StringView kScheduleSingleLiveSessionNotifications{
    "schedule a single live session's notifications"};
// Screens opened with made-up data, and the rating prompt's conditions.
inline constexpr QLatin1StringView kLaunchSpecialDayScreens{"launch special day screens"};
inline constexpr QLatin1StringView kLaunchSocialSignUp{"launch social sign up"};
inline constexpr QLatin1StringView kShowRatingConditions{"show rating conditions"};
inline constexpr QLatin1StringView kResetRatingConditions{"reset rating conditions"};
// Sheets, as the gallery shows them.
inline constexpr QLatin1StringView kOptionsBottomSheet{"OptionsBottomSheet"};
inline constexpr QLatin1StringView kHealthSourcesBottomSheet{"HealthSourcesBottomSheet"};
inline constexpr QLatin1StringView kCoursePillOptionsBottomSheet{"CoursePillOptionsBottomSheet"};
inline constexpr QLatin1StringView kAvatarPicker{"AvatarPicker"};
inline constexpr QLatin1StringView kRateAppBottomSheet{"RateAppBottomSheet"};
inline constexpr QLatin1StringView kDictionaryHintBottomSheet{"DictionaryHintBottomSheet"};
inline constexpr QLatin1StringView kDictionaryLoadingBottomSheet{"DictionaryLoadingBottomSheet"};
inline constexpr QLatin1StringView kDictionaryErrorBottomSheet{"DictionaryErrorBottomSheet"};
inline constexpr QLatin1StringView kDictionaryNoDefinitionBottomSheet{
    "DictionaryNoDefinitionBottomSheet"};
inline constexpr QLatin1StringView kDictionaryDefinitionBottomSheet{
    "DictionaryDefinitionBottomSheet"};

// Every name above: each is offered by one feature.
inline constexpr QLatin1StringView kAll[] = {kLoremIpsumNotification,
                                             kTimeToQuitNotification,
                                             kHealthNotificationNow,
                                             kHealthNotificationInFiveSeconds,
                                             kScheduleHealthNotifications,
                                             kAchievementNotificationNow,
                                             kAchievementNotificationInFiveSeconds,
                                             kMoneyAchievementNotificationNow,
                                             kAllAchievementNotificationsInFiveSeconds,
                                             kScheduleAchievementNotifications,
                                             kSpecialDayNotificationsNow,
                                             kScheduleSingleLiveSessionNotifications,
                                             kLaunchSpecialDayScreens,
                                             kLaunchSocialSignUp,
                                             kShowRatingConditions,
                                             kResetRatingConditions,
                                             kOptionsBottomSheet,
                                             kHealthSourcesBottomSheet,
                                             kCoursePillOptionsBottomSheet,
                                             kAvatarPicker,
                                             kRateAppBottomSheet,
                                             kDictionaryHintBottomSheet,
                                             kDictionaryLoadingBottomSheet,
                                             kDictionaryErrorBottomSheet,
                                             kDictionaryNoDefinitionBottomSheet,
                                             kDictionaryDefinitionBottomSheet};
}  // namespace DeveloperActionNames
