/*
 * Builds a scrolling column of titled sections whose buttons push a screen, run a named developer
 * action or start a coroutine. The constructor creates the page body, lets addSections fill its
 * column and then places the body on the page. Buttons that need just a screen class and arguments
 * come from pushButton, while handlers that need a service look it up when pressed, so building
 * the page does not require it. Asynchronous work goes to runDetached with a message for the case
 * that it fails. The two community rules flows that report back hold the page through a QPointer,
 * since it may be closed while they wait.
 */
#include "quitter/usecase/debug/debug_screen_launcher_screen.h"

#include <QPointer>
#include <QVBoxLayout>

#include "common/widget/app_snackbar.h"
#include "common/widget/dialogs/error_dialog.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "quitter/infrastructure/developer_action_names.h"
#include "quitter/router/screen_names.h"
#include "quitter/usecase/appstore_rating/api/app_store_rating_manager.h"
#include "quitter/usecase/community/api/community_rules_gate.h"
#include "quitter/usecase/community/api/community_screens.h"
#include "quitter/usecase/debug/debug_page.h"

namespace {

using namespace DeveloperActionNames;

// An address of a domain that sign-ups are refused for.
const QString kUnsupportedEmail = QStringLiteral("someone@unsupported-domain.example");

// The QPointer is taken by value, so it is copied into the coroutine's frame and turns null if the
// page is destroyed while the rules are open. A plain widget pointer would dangle after the
// co_await.
QCoro::Task<> showMustAcceptRulesResult(QPointer<QWidget> context) {
  const std::shared_ptr<CommunityScreens> screens = getIt<CommunityScreens>();
  const bool accepted = co_await screens->openCommunityRules(context, true);
  // The answer arrives after a suspension of unknown length, so the page is tested again before a
  // snack bar is put on it. If it is gone, the result is dropped silently.
  if (context) AppSnackBar(context).show(accepted ? "Rules accepted" : "Rules NOT accepted");
}

// Works like showMustAcceptRulesResult: the local shared pointer holds the gate across the
// suspension. The snack bar comes after the co_await, so an exception from the gate skips it and
// the success text is not shown for a failed reset.
QCoro::Task<> forgetRulesAndSay(QPointer<QWidget> context) {
  const std::shared_ptr<CommunityRulesGate> gate = getIt<CommunityRulesGate>();
  co_await gate->forgetCommunityRulesGate();
  if (context) {
    AppSnackBar(context).show("Forgotten. Open the Community to see the rules again");
  }
}

}  // namespace

// column starts null and receives its value from debugScrollingColumn, so that call has to come
// before addSections, which dereferences it.
DebugScreenLauncherScreen::DebugScreenLauncherScreen(QWidget* parent) : QWidget(parent) {
  QVBoxLayout* column = nullptr;
  QWidget* body = debugScrollingColumn(column);
  addSections(column);
  placeDebugPage(this, "Screens", body);
}

// The order of the addWidget calls is the order on the page, so a new button belongs directly
// after the title of its section.
void DebugScreenLauncherScreen::addSections(QVBoxLayout* column) {
  column->addWidget(debugSectionTitle("Playground"));
  column->addWidget(pushButton("Playground screen", ScreenNames::kDebugPlayground));
  column->addWidget(debugSectionTitle("Bottom sheets"));
  column->addWidget(pushButton("All bottom sheets", ScreenNames::kDebugBottomSheets));
  column->addWidget(debugSectionTitle("Logs"));
  column->addWidget(pushButton("Logs screen", ScreenNames::kLogger));
  column->addWidget(debugSectionTitle("Onboarding"));
  column->addWidget(pushButton("Launch welcome screen", ScreenNames::kWelcome));
  column->addWidget(debugSectionTitle("StopBewust"));
  column->addWidget(pushButton("Launch StopBewust screen", ScreenNames::kSsbForm));

  column->addWidget(debugSectionTitle("Rate the app"));
  column->addWidget(debugActionButton("Show rate app dialog", kRateAppBottomSheet, this));
  column->addWidget(debugButton("Show rate app dialog (platform behavior)", [this] {
    const std::shared_ptr<AppStoreRatingManager> rating = getIt<AppStoreRatingManager>();
    // The local pointer ends with this handler while the rating task may still be suspended, so
    // the manager is handed to runDetached beside its task.
    runDetached(rating, rating->showRateDialog(this), "The rating prompt failed");
  }));
  column->addWidget(debugButton("Launch rating flow (production conditions)", [this] {
    const std::shared_ptr<AppStoreRatingManager> rating = getIt<AppStoreRatingManager>();
    runDetached(rating, rating->showDialogIfNeeded(this), "The rating flow failed");
  }));
  column->addWidget(debugActionButton("Show rating conditions", kShowRatingConditions, this));
  column->addWidget(debugActionButton("Reset rating conditions", kResetRatingConditions, this));

  column->addWidget(debugSectionTitle("Login and sign up"));
  column->addWidget(pushButton("Launch email sign up", ScreenNames::kEmailSignUp));
  column->addWidget(debugButton("Show email domain not supported dialog", [this] {
    runDetached(ErrorDialog::emailDomainNotWhitelisted(this, kUnsupportedEmail).show(),
                "The domain dialog failed");
  }));
  column->addWidget(pushButton("Launch email login", ScreenNames::kEmailLogin));
  column->addWidget(debugActionButton("Launch social sign up screen", kLaunchSocialSignUp, this));
  column->addWidget(debugButton("Launch choose nick screen", [this] {
    // The empty braces pass a default-constructed second argument, as there is no real sign-up
    // behind this button to supply one.
    runDetached(getIt<CommunityScreens>()->openChooseNickScreen(this, {}),
                "The nick screen failed");
  }));

  column->addWidget(debugSectionTitle("Special days"));
  column->addWidget(
      debugActionButton("Launch special day screens", kLaunchSpecialDayScreens, this));
  column->addWidget(debugSectionTitle("Live sessions"));
  column->addWidget(pushButton("Live sessions list screen", ScreenNames::kLiveSessionsList));
  column->addWidget(debugSectionTitle("Amplitude"));
  column->addWidget(pushButton("Amplitude screen", ScreenNames::kDebugAmplitude));
  column->addWidget(debugSectionTitle("Course"));
  column->addWidget(pushButton("Course list", ScreenNames::kCourse));
  column->addWidget(debugSectionTitle("Buddies"));
  column->addWidget(pushButton("Launch buddy requests screen", ScreenNames::kBuddiesRequests));

  column->addWidget(debugSectionTitle("Community"));
  // Passing false opens the rules for reading, and no answer is reported. The next button passes
  // true through showMustAcceptRules and shows what came back.
  column->addWidget(debugButton("Community rules\n(reference, with back button)", [this] {
    runDetached(getIt<CommunityScreens>()->openCommunityRules(this, false),
                "The community rules failed");
  }));
  column->addWidget(debugButton("Community rules\n(must accept, returns the result)",
                                [this] { showMustAcceptRules(); }));
  column->addWidget(debugButton("Forget the accepted community rules\n(to see the gate again)",
                                [this] { forgetAcceptedCommunityRules(); }));
  // The map keys are the argument names handed to the screen, so they have to stay equal to the
  // ones it reads. The values are the made-up constants from the header.
  column->addWidget(pushButton("Report a fake message\n(the reason picker)",
                               ScreenNames::kReportMessage,
                               {{"nick", kFakeMessageNick}, {"text", kFakeMessageText}}));
  column->addWidget(pushButton("Report sent\n(the screen shown after reporting)",
                               ScreenNames::kReportSubmitted, {{"nick", kFakeMessageNick}}));
}

// The label is used at once, but the handler runs after this function has returned. It therefore
// copies screenClass and arguments, which are references here and may refer to temporaries of the
// caller, such as the default empty map.
QWidget* DebugScreenLauncherScreen::pushButton(const QString& label, const QString& screenClass,
                                               const QVariantMap& arguments) {
  return debugButton(
      label, [this, screenClass, arguments] { openDebugTarget(this, screenClass, arguments); });
}

// The raw this pointer turns into a QPointer at the call, so the coroutine is tied to the page
// without keeping it alive.
void DebugScreenLauncherScreen::showMustAcceptRules() {
  runDetached(showMustAcceptRulesResult(this), "The community rules failed");
}

void DebugScreenLauncherScreen::forgetAcceptedCommunityRules() {
  runDetached(forgetRulesAndSay(this), "Forgetting the community rules failed");
}

#include "moc_debug_screen_launcher_screen.cpp"
