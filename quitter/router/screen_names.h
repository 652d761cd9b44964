#pragma once

#include <QString>

// The class name of every screen a route or a feature can open: one constant that the route
// generator, the features' registrations and the analytics names all use, so that a misspelt
// name fails to compile instead of showing a placeholder page.
namespace ScreenNames {
inline constexpr QLatin1StringView kAccountDetails{"AccountDetailsScreen"};
inline constexpr QLatin1StringView kAchievementsDetail{"AchievementsDetailScreen"};
inline constexpr QLatin1StringView kAchievementsList{"AchievementsListScreen"};
inline constexpr QLatin1StringView kAdminUserProfile{"AdminUserProfileScreen"};
inline constexpr QLatin1StringView kAdvancedAdminDashboard{"AdvancedAdminDashboardScreen"};
inline constexpr QLatin1StringView kAdvancedSettings{"AdvancedSettingsScreen"};
inline constexpr QLatin1StringView kAndroidWidgets{"AndroidWidgetsScreen"};
inline constexpr QLatin1StringView kAppleLogin{"AppleLoginScreen"};
inline constexpr QLatin1StringView kAppleWatchComplications{"AppleWatchComplicationsScreen"};
inline constexpr QLatin1StringView kBuddiesRequests{"BuddiesRequestsScreen"};
inline constexpr QLatin1StringView kCalmBreatheExercise{"CalmBreatheExerciseScreen"};
inline constexpr QLatin1StringView kCalmBreatheIntro{"CalmBreatheIntroScreen"};
inline constexpr QLatin1StringView kChooseNick{"ChooseNickScreen"};
inline constexpr QLatin1StringView kCloudBackup{"CloudBackupScreen"};
inline constexpr QLatin1StringView kCommunityRules{"CommunityRulesScreen"};
inline constexpr QLatin1StringView kCommunity{"CommunityScreen"};
inline constexpr QLatin1StringView kCourseModuleTitle{"CourseModuleTitleScreen"};
inline constexpr QLatin1StringView kCoursePillDetail{"CoursePillDetailScreen"};
inline constexpr QLatin1StringView kCourse{"CourseScreen"};
inline constexpr QLatin1StringView kCravings{"CravingsScreen"};
inline constexpr QLatin1StringView kDebugAdMobConsent{"DebugAdMobConsentScreen"};
inline constexpr QLatin1StringView kDebugAmplitude{"DebugAmplitudeScreen"};
inline constexpr QLatin1StringView kDebugBottomSheets{"DebugBottomSheetsScreen"};
inline constexpr QLatin1StringView kDebugBuddies{"DebugBuddiesScreen"};
inline constexpr QLatin1StringView kDebugCaches{"DebugCachesScreen"};
inline constexpr QLatin1StringView kDebugCredentials{"DebugCredentialsScreen"};
inline constexpr QLatin1StringView kDebugNotifications{"DebugNotificationsScreen"};
inline constexpr QLatin1StringView kDebugPlayground{"DebugPlaygroundScreen"};
inline constexpr QLatin1StringView kDebugScreenLauncher{"DebugScreenLauncherScreen"};
inline constexpr QLatin1StringView kDeleteAccount{"DeleteAccountScreen"};
inline constexpr QLatin1StringView kDesignSystem{"DesignSystemScreen"};
inline constexpr QLatin1StringView kDownloadPersonalData{"DownloadPersonalDataScreen"};
inline constexpr QLatin1StringView kEditHomeOrder{"EditHomeOrderScreen"};
inline constexpr QLatin1StringView kEditProfile{"EditProfileScreen"};
inline constexpr QLatin1StringView kEditQuitterData{"EditQuitterDataScreen"};
inline constexpr QLatin1StringView kEmailLogin{"EmailLoginScreen"};
inline constexpr QLatin1StringView kEmailSignUp{"EmailSignUpScreen"};
inline constexpr QLatin1StringView kExpertDetail{"ExpertDetailScreen"};
inline constexpr QLatin1StringView kFacebookLogin{"FacebookLoginScreen"};
inline constexpr QLatin1StringView kGoogleLogin{"GoogleLoginScreen"};
inline constexpr QLatin1StringView kHealthDetail{"HealthDetailScreen"};
inline constexpr QLatin1StringView kHealthList{"HealthListScreen"};
inline constexpr QLatin1StringView kHeartRecovery{"HeartRecoveryScreen"};
inline constexpr QLatin1StringView kHome{"HomeScreen"};
inline constexpr QLatin1StringView kIosWidgets{"IosWidgetsScreen"};
inline constexpr QLatin1StringView kLegalDocument{"LegalDocumentScreen"};
inline constexpr QLatin1StringView kLiveSessionsList{"LiveSessionsListScreen"};
inline constexpr QLatin1StringView kLogger{"LoggerScreen"};
inline constexpr QLatin1StringView kLoginLanding{"LoginLandingScreen"};
inline constexpr QLatin1StringView kManageDataTracking{"ManageDataTrackingScreen"};
inline constexpr QLatin1StringView kManageDevices{"ManageDevicesScreen"};
inline constexpr QLatin1StringView kMutedUsers{"MutedUsersScreen"};
inline constexpr QLatin1StringView kMyProfile{"MyProfileScreen"};
inline constexpr QLatin1StringView kOnboarding{"OnboardingScreen"};
inline constexpr QLatin1StringView kOnboardingSignIn{"OnboardingSignInScreen"};
inline constexpr QLatin1StringView kOverallProgressDetail{"OverallProgressDetailScreen"};
inline constexpr QLatin1StringView kPublicUserProfilePicture{"PublicUserProfilePictureScreen"};
inline constexpr QLatin1StringView kPublicUserProfile{"PublicUserProfileScreen"};
inline constexpr QLatin1StringView kQuitLines{"QuitLinesScreen"};
inline constexpr QLatin1StringView kRememberPassword{"RememberPasswordScreen"};
inline constexpr QLatin1StringView kReportMessage{"ReportMessageScreen"};
inline constexpr QLatin1StringView kReportSubmitted{"ReportSubmittedScreen"};
inline constexpr QLatin1StringView kReportedMessages{"ReportedMessagesScreen"};
inline constexpr QLatin1StringView kReportedUserBanned{"ReportedUserBannedScreen"};
inline constexpr QLatin1StringView kRequestEnableNotifications{"RequestEnableNotificationsScreen"};
inline constexpr QLatin1StringView kSessionDetail{"SessionDetailScreen"};
inline constexpr QLatin1StringView kSettings{"SettingsScreen"};
inline constexpr QLatin1StringView kSharedWidgetPreview{"SharedWidgetPreviewScreen"};
inline constexpr QLatin1StringView kSocialNetworks{"SocialNetworksScreen"};
inline constexpr QLatin1StringView kSocialSignUp{"SocialSignUpScreen"};
inline constexpr QLatin1StringView kSpecialDayDetail{"SpecialDayDetailScreen"};
inline constexpr QLatin1StringView kSsbForm{"SsbFormScreen"};
inline constexpr QLatin1StringView kTipOfTheDayDetail{"TipOfTheDayDetailScreen"};
inline constexpr QLatin1StringView kTipsOfTheDayList{"TipsOfTheDayListScreen"};
inline constexpr QLatin1StringView kUserBanned{"UserBannedScreen"};
inline constexpr QLatin1StringView kUserEmailValidated{"UserEmailValidatedScreen"};
inline constexpr QLatin1StringView kUserUnbanned{"UserUnbannedScreen"};
inline constexpr QLatin1StringView kWebView{"WebViewScreen"};
inline constexpr QLatin1StringView kWelcome{"WelcomeScreen"};
// Not screens a feature owns: the page that closes itself at once (routes that only trigger
// something) and the developer menu's drawer.
inline constexpr QLatin1StringView kAutoPop{"AutoPopScreen"};
inline constexpr QLatin1StringView kDebugDrawer{"DebugDrawer"};
}  // namespace ScreenNames
