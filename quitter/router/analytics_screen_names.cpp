#include "quitter/router/analytics_screen_names.h"

#include <QMetaObject>
#include <QWidget>

#include "quitter/router/screen_names.h"

namespace {

const QLatin1StringView kScreens[] = {
    ScreenNames::kAccountDetails,
    ScreenNames::kAchievementsDetail,
    ScreenNames::kAchievementsList,
    ScreenNames::kAdminUserProfile,
    ScreenNames::kAdvancedAdminDashboard,
    ScreenNames::kAdvancedSettings,
    ScreenNames::kAndroidWidgets,
    ScreenNames::kAppleLogin,
    ScreenNames::kAppleWatchComplications,
    ScreenNames::kBuddiesRequests,
    ScreenNames::kCalmBreatheExercise,
    ScreenNames::kCalmBreatheIntro,
    ScreenNames::kChooseNick,
    ScreenNames::kCloudBackup,
    ScreenNames::kCommunityRules,
    ScreenNames::kCommunity,
    ScreenNames::kCourseModuleTitle,
    ScreenNames::kCoursePillDetail,
    ScreenNames::kCourse,
    ScreenNames::kCravings,
    ScreenNames::kDeleteAccount,
    ScreenNames::kDownloadPersonalData,
    ScreenNames::kEditHomeOrder,
    ScreenNames::kEditProfile,
    ScreenNames::kEditQuitterData,
    ScreenNames::kEmailLogin,
    ScreenNames::kEmailSignUp,
    ScreenNames::kExpertDetail,
    ScreenNames::kFacebookLogin,
    ScreenNames::kGoogleLogin,
    ScreenNames::kHealthDetail,
    ScreenNames::kHealthList,
    ScreenNames::kHeartRecovery,
    ScreenNames::kHome,
    ScreenNames::kIosWidgets,
    ScreenNames::kLegalDocument,
    ScreenNames::kLiveSessionsList,
    ScreenNames::kLoginLanding,
    ScreenNames::kManageDataTracking,
    ScreenNames::kManageDevices,
    ScreenNames::kMutedUsers,
    ScreenNames::kMyProfile,
    ScreenNames::kOnboarding,
    ScreenNames::kOnboardingSignIn,
    ScreenNames::kOverallProgressDetail,
    ScreenNames::kPublicUserProfilePicture,
    ScreenNames::kPublicUserProfile,
    ScreenNames::kQuitLines,
    ScreenNames::kRememberPassword,
    ScreenNames::kReportMessage,
    ScreenNames::kReportSubmitted,
    ScreenNames::kReportedMessages,
    ScreenNames::kReportedUserBanned,
    ScreenNames::kRequestEnableNotifications,
    ScreenNames::kSessionDetail,
    ScreenNames::kSettings,
    ScreenNames::kSharedWidgetPreview,
    ScreenNames::kSocialNetworks,
    ScreenNames::kSocialSignUp,
    ScreenNames::kSpecialDayDetail,
    ScreenNames::kSsbForm,
    ScreenNames::kTipOfTheDayDetail,
    ScreenNames::kTipsOfTheDayList,
    ScreenNames::kUserBanned,
    ScreenNames::kUserEmailValidated,
    ScreenNames::kUserUnbanned,
    ScreenNames::kWebView,
    ScreenNames::kWelcome,
};

QString screenName(const QString& className) {
  if (className == ScreenNames::kAchievementsDetail) return QStringLiteral("AchievementDetail");
  if (className == ScreenNames::kBuddiesRequests) return QStringLiteral("BuddyRequests");
  return className.chopped(static_cast<qsizetype>(qstrlen("Screen")));
}

}  // namespace

const QHash<QString, AnalyticsScreenNames::Names>& AnalyticsScreenNames::table() {
  static const QHash<QString, Names> names = [] {
    QHash<QString, Names> built;
    for (const QLatin1StringView screen : kScreens) {
      const QString className = screen;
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

#include "moc_analytics_screen_names.cpp"
