#include <gtest/gtest.h>

#include "common/navigation/app_navigator.h"
#include "common/navigation/navigator.h"
#include "common/navigation/route.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/app_bottom_sheet.h"
#include "common/widget/app_snackbar.h"
#include "common/widget/app_top_banner.h"
#include "common/widget/button/app_outline_button.h"
#include "common/widget/button/primary_button.h"
#include "common/widget/detail_countdown/detail_footer_widget.h"
#include "common/widget/dialogs/confirm_cancel_dialog.h"
#include "common/widget/dialogs/download_mobile_app_dialog.h"
#include "common/widget/dialogs/error_dialog.h"
#include "common/widget/dialogs/loading_dialog.h"
#include "common/widget/dialogs/long_text_success_dialog.h"
#include "common/widget/dialogs/offline_dialog.h"
#include "common/widget/dialogs/retry_or_cancel_dialog.h"
#include "common/widget/dialogs/unsaved_changes_dialog.h"
#include "common/widget/dialogs/yes_no_dialog.h"
#include "common/widget/overlay_toast.h"
#include "common/widget/scaffold/app_scaffold.h"
#include "common/widget/text/app_text_form_field.h"
#include "platform/detached_task.h"
#include "platform/in_app_notification_banner.h"
#include "platform/service_registry.h"
#include "testing/common/gallery_shot.h"
#include "testing/common/screen_fixture.h"
#include "testing/virtual_clock.h"

using namespace std::chrono_literals;

namespace {

using Show = std::function<void(QWidget* screen)>;

struct Shot {
  const char* name;
  Show show;
};

// A settings-like screen under the dialogs, so that the barrier has something to dim.
QWidget* gallerySampleScreen() {
  auto* body = new QWidget;
  auto* column = new QVBoxLayout(body);
  column->setContentsMargins(16, 16, 16, 16);
  column->addWidget(new AppTopBanner(
      QColor(0xFF3D91E6), 0xE16A, "A live session starts now", "Join", [] {}, [] {}));
  AppTextFormField::Options field;
  field.labelText = "Nick";
  field.text = "ana";
  field.maxLength = 20;
  column->addWidget(new AppTextFormField(field));
  column->addWidget(new DetailFooterWidget(std::chrono::hours(24 * 400 + 5), {}));
  column->addWidget(new PrimaryButton("Continue", [] {}));
  column->addStretch(1);
  AppScaffold::Options options;
  options.title = "Settings";
  options.body = body;
  return new AppScaffold(options);
}

// A first screen without a title (the bar shows the logo) ending in a reached target, with a
// small outlined button.
void showFirstScreenWithLogo(QWidget* screen) {
  auto* body = new QWidget;
  auto* column = new QVBoxLayout(body);
  column->setContentsMargins(0, 16, 0, 16);
  ShareCallbacks share;
  share.onShare = [] {};
  column->addWidget(new DetailFooterWidget(-std::chrono::microseconds(1), share));
  column->addWidget(new AppOutlineButton("Change", [] {}, true), 0, Qt::AlignHCenter);
  column->addStretch(1);
  AppScaffold::Options options;
  options.body = body;
  Navigator::of(screen)->pushAndRemoveAll(
      std::make_unique<Route>(new AppScaffold(options), RouteSettings{}));
}

QWidget* sheetContent() {
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(24, 0, 24, 24);
  for (const char* currency : {"Euro (€)", "US dollar ($)", "Pound sterling (£)"}) {
    column->addWidget(new ThemedTextLabel(
        currency, [](const QWidget* w) { return AppThemeData::of(w).textTheme.bodyMedium; }));
  }
  return content;
}

const Shot kShots[] = {
    {"error_dialog",
     [](QWidget* s) {
       runDetached(ErrorDialog(s, "Whoops!", "Something bad happened").show(), "shot");
     }},
    {"offline_dialog", [](QWidget* s) { runDetached(OfflineDialog(s, [] {}).show(), "shot"); }},
    {"yes_no_dialog",
     [](QWidget* s) {
       runDetached(YesNoDialog(s, "Delete the message?", "It cannot be undone.").show(), "shot");
     }},
    {"confirm_cancel_dialog",
     [](QWidget* s) {
       runDetached(ConfirmCancelDialog(s, "Sign out", "Sign out of all devices?").show(), "shot");
     }},
    {"retry_or_cancel_dialog",
     [](QWidget* s) {
       runDetached(RetryOrCancelDialog(s, "Not sent", "The message could not be sent.").show(),
                   "shot");
     }},
    {"unsaved_changes_dialog",
     [](QWidget* s) { runDetached(UnsavedChangesDialog(s).show(), "shot"); }},
    {"loading_dialog", [](QWidget* s) { runDetached(LoadingDialog(s).show(), "shot"); }},
    {"long_text_dialog",
     [](QWidget* s) { runDetached(LongTextSuccessDialog(s, "Privacy").show(), "shot"); }},
    {"download_mobile_app_dialog",
     [](QWidget* s) {
       runDetached(
           DownloadMobileAppDialog(s, DownloadMobileAppDialogTrigger::launchedAutomatically).show(),
           "shot");
     }},
    {"bottom_sheet_with_title",
     [](QWidget* s) {
       AppBottomSheetOptions options;
       options.title = "Choose a currency";
       runDetached(showAppBottomSheet(s, sheetContent, options), "shot");
     }},
    {"bottom_sheet", [](QWidget* s) { runDetached(showAppBottomSheet(s, sheetContent), "shot"); }},
    {"first_screen_with_logo", showFirstScreenWithLogo},
    {"snack_bar_and_toast",
     [](QWidget* s) {
       AppSnackBar(s).show("Your name was saved");
       OverlayToast(s, "We sent you an e-mail to confirm your address").show();
     }},
    {"in_app_notification_banner",
     [](QWidget* s) {
       (new InAppNotificationBanner("Achievement unlocked",
                                    "You have not smoked for a whole week. Keep going!",
                                    s->window()))
           ->present();
     }},
};

// The language as a string: a pointer would put an address into the listed test names.
class GalleryTest : public ::testing::TestWithParam<std::tuple<std::string, bool>> {
 protected:
  void SetUp() override {
    ServiceRegistry::instance().reset();
    ServiceRegistry::instance().registerSingleton<Scheduler>(clock);
  }
  void TearDown() override { ServiceRegistry::instance().reset(); }

  std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
};

}  // namespace

// Renders the dialogs, sheets and banners over a sample screen; with VELMORA_SCREENSHOTS set,
// each frame is saved there as a PNG for a look by eye.
TEST_P(GalleryTest, DialogsAndSheetsRenderInsideTheWindow) {
  const QString language = QString::fromStdString(std::get<0>(GetParam()));
  const bool dark = std::get<1>(GetParam());
  for (const Shot& shot : kShots) {
    ScreenFixture f(language, dark);
    QWidget* screen = gallerySampleScreen();
    f.navigator->pushAndRemoveAll(std::make_unique<Route>(screen, RouteSettings{}));
    f.settle();
    shot.show(screen);
    f.settle();
    // Whatever opened lies inside the window.
    checkGalleryShot(f,
                     {"alert_dialog", "app_bottom_sheet", "snack_bar", "overlay_toast",
                      "inAppNotificationBanner"},
                     shot.name, language, dark);
  }
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndThemes, GalleryTest,
                         ::testing::Combine(::testing::Values(std::string("en"), std::string("ar")),
                                            ::testing::Bool()));
