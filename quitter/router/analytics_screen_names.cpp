#include "quitter/router/analytics_screen_names.h"

#include <QMetaObject>
#include <QWidget>

namespace {

constexpr const char* kScreens[] = {
    "AccountDetailsScreen",        "AchievementsDetailScreen",      "AchievementsListScreen",
    "AdminUserProfileScreen",      "AdvancedAdminDashboardScreen",  "AdvancedSettingsScreen",
    "AndroidWidgetsScreen",        "AppleLoginScreen",              "AppleWatchComplicationsScreen",
    "BuddiesRequestsScreen",       "CalmBreatheExerciseScreen",     "CalmBreatheIntroScreen",
    "ChooseNickScreen",            "CloudBackupScreen",             "CommunityRulesScreen",
    "CommunityScreen",             "CourseModuleTitleScreen",       "CoursePillDetailScreen",
    "CourseScreen",                "CravingsScreen",                "DeleteAccountScreen",
    "DownloadPersonalDataScreen",  "EditHomeOrderScreen",           "EditProfileScreen",
    "EditQuitterDataScreen",       "EmailLoginScreen",              "EmailSignUpScreen",
    "ExpertDetailScreen",          "FacebookLoginScreen",           "GoogleLoginScreen",
    "HealthDetailScreen",          "HealthListScreen",              "HeartRecoveryScreen",
    "HomeScreen",                  "IosWidgetsScreen",              "LegalDocumentScreen",
    "LiveSessionsListScreen",      "LoginLandingScreen",            "ManageDataTrackingScreen",
    "ManageDevicesScreen",         "MutedUsersScreen",              "MyProfileScreen",
    "OnboardingScreen",            "OnboardingSignInScreen",        "OverallProgressDetailScreen",
    "PublicUserProfilePictureScreen", "PublicUserProfileScreen",    "QuitLinesScreen",
    "RememberPasswordScreen",      "ReportMessageScreen",           "ReportSubmittedScreen",
    "ReportedMessagesScreen",      "ReportedUserBannedScreen",      "RequestEnableNotificationsScreen",
    "SessionDetailScreen",         "SettingsScreen",                "SharedWidgetPreviewScreen",
    "SocialNetworksScreen",        "SocialSignUpScreen",            "SpecialDayDetailScreen",
    "SsbFormScreen",               "TipOfTheDayDetailScreen",       "TipsOfTheDayListScreen",
    "UserBannedScreen",            "UserEmailValidatedScreen",      "UserUnbannedScreen",
    "WebViewScreen",               "WelcomeScreen",
};

QString screenName(const QString& className) {
  if (className == "AchievementsDetailScreen") return QStringLiteral("AchievementDetail");
  if (className == "BuddiesRequestsScreen") return QStringLiteral("BuddyRequests");
  return className.chopped(static_cast<qsizetype>(qstrlen("Screen")));
}

}  // namespace

const QHash<QString, AnalyticsScreenNames::Names>& AnalyticsScreenNames::table() {
  static const QHash<QString, Names> names = [] {
    QHash<QString, Names> built;
    for (const char* screen : kScreens) {
      const QString className = QString::fromLatin1(screen);
      built.insert(className, {className, screenName(className)});
    }
    return built;
  }();
  return names;
}

std::optional<AnalyticsScreenNames::Names> AnalyticsScreenNames::forClass(
    const QString& className) {
  const auto it = table().constFind(className);
  if (it == table().constEnd()) return std::nullopt;
  return *it;
}

std::optional<AnalyticsScreenNames::Names> AnalyticsScreenNames::forScreen(const QWidget* screen) {
  if (!screen) return std::nullopt;
  QString className = QString::fromLatin1(screen->metaObject()->className());
  const qsizetype scope = className.lastIndexOf(QStringLiteral("::"));
  if (scope >= 0) className = className.mid(scope + 2);
  return forClass(className);
}
