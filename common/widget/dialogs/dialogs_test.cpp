#include <gtest/gtest.h>

#include <QLabel>
#include <QScrollBar>

#include "common/infrastructure/http/api_exceptions.h"
#include "common/infrastructure/platform/main_view.h"
#include "common/navigation/app_navigator.h"
#include "common/theme/app_theme_data.h"
#include "common/widget/button/app_button.h"
#include "common/widget/dialogs/confirm_cancel_dialog.h"
#include "common/widget/dialogs/download_mobile_app_dialog.h"
#include "common/widget/dialogs/error_dialog.h"
#include "common/widget/dialogs/loading_dialog.h"
#include "common/widget/dialogs/long_text_success_dialog.h"
#include "common/widget/dialogs/offline_dialog.h"
#include "common/widget/dialogs/retry_or_cancel_dialog.h"
#include "common/widget/dialogs/scrolling_dialog_content.h"
#include "common/widget/dialogs/unsaved_changes_dialog.h"
#include "common/widget/dialogs/yes_no_dialog.h"
#include "common/widget/modal_route_page.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "testing/common/screen_fixture.h"
#include "testing/fake_url_opener.h"
#include "testing/wait_for_task.h"
#include "testing/widget_image.h"

namespace {

using MaybeResult = std::optional<NavigationResult>;

class DialogsTest : public ::testing::Test {
 protected:
  AppButton* button(const QString& name) { return f.find<AppButton>(name); }
  QString text(const QString& name) { return f.find<QLabel>(name)->text(); }
  int openDialogs() { return f.window.findChildren<ModalRoutePage*>().size(); }
  void tapBarrier() {
    auto* page = f.find<ModalRoutePage>("modal_barrier");
    ASSERT_NE(page, nullptr);
    f.click(page, QPoint(3, 3));
  }

  ScreenFixture f;
};

}  // namespace

TEST_F(DialogsTest, OfflineDialogWithoutRetryClosesWithCancelled) {
  auto shown = OfflineDialog(f.screen).show();
  f.settle();
  EXPECT_EQ(text("dialog_title"), "Your phone is offline");
  EXPECT_EQ(text("dialog_content"), "Check the Internet connection\nand try again");
  EXPECT_EQ(button("error_dialog_button")->text(), "Close");
  f.click(button("error_dialog_button"));
  EXPECT_EQ(waitForTask(std::move(shown)), NavigationResult::cancelled());
  EXPECT_EQ(f.topPage(), f.screen);
}

TEST_F(DialogsTest, OfflineDialogWithRetryClosesWithDoneThenRetriesOnce) {
  int retries = 0;
  int routesWhenRetried = 0;
  auto shown = OfflineDialog(f.screen, [&] {
                 ++retries;
                 routesWhenRetried = f.navigator->routeCount();
               }).show();
  f.settle();
  EXPECT_EQ(button("error_dialog_button")->text(), "Try again");
  f.click(button("error_dialog_button"));
  EXPECT_EQ(waitForTask(std::move(shown)), NavigationResult::done());
  EXPECT_EQ(retries, 1);
  EXPECT_EQ(routesWhenRetried, 1);
}

TEST_F(DialogsTest, OfflineTitleNamesATablet) {
  QWidget tablet;
  tablet.resize(800, 1280);
  MainView::set(&tablet);
  auto shown = OfflineDialog(f.screen).show();
  f.settle();
  EXPECT_EQ(text("dialog_title"), "Your tablet is offline");
  f.click(button("error_dialog_button"));
  waitForTask(std::move(shown));
}

TEST_F(DialogsTest, ErrorDialogButtonLabel) {
  struct Case {
    std::optional<QString> label;
    bool withAction;
    QString shown;
    NavigationResult result;
  };
  const Case cases[] = {
      {std::nullopt, false, "Close", NavigationResult::cancelled()},
      {std::nullopt, true, "Try again", NavigationResult::done()},
      {"Got it", false, "Got it", NavigationResult::cancelled()},
      {"Send again", true, "Send again", NavigationResult::done()},
  };
  for (const Case& c : cases) {
    int actions = 0;
    std::function<void()> action;
    if (c.withAction) action = [&actions] { ++actions; };
    auto shown = ErrorDialog(f.screen, "Title", "Body", c.label, action).show();
    f.settle();
    EXPECT_EQ(text("dialog_title"), "Title");
    EXPECT_EQ(text("dialog_content"), "Body");
    EXPECT_EQ(button("error_dialog_button")->text(), c.shown);
    f.click(button("error_dialog_button"));
    EXPECT_EQ(waitForTask(std::move(shown)), c.result) << c.shown.toStdString();
    EXPECT_EQ(actions, c.withAction ? 1 : 0);
    f.settle();
    EXPECT_EQ(openDialogs(), 0);
  }
}

TEST_F(DialogsTest, TextsFromTheFailure) {
  struct Case {
    const char* name;
    ErrorDialog dialog;
    QString title;
    QString body;
  };
  const AppLocalizations& t = *f.texts;
  const Case cases[] = {
      {"by exception", ErrorDialog::byException(f.screen, UserNotActivatedException()),
       t.validate(), t.error_user_not_validated()},
      {"by title", ErrorDialog::byTitleAndException(f.screen, NickExistingException(), t.error()),
       t.error(), t.error_nick_existing()},
      {"domain", ErrorDialog::emailDomainNotWhitelisted(f.screen, "ana@mail@corp.example"),
       t.error_email_domain_not_whitelisted_title("@corp.example"),
       t.error_email_domain_not_whitelisted_body()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.dialog.title(), c.title) << c.name;
    EXPECT_EQ(c.dialog.body(), c.body) << c.name;
  }
  EXPECT_TRUE(
      t.error_email_domain_not_whitelisted_title("@corp.example").contains("@corp.example"));
}

TEST_F(DialogsTest, ByTitleAndExceptionKeepsItsButton) {
  int pressed = 0;
  auto shown =
      ErrorDialog::byTitleAndException(f.screen, UnknownApiException(), "T", "Again", [&pressed] {
        ++pressed;
      }).show();
  f.settle();
  EXPECT_EQ(button("error_dialog_button")->text(), "Again");
  f.click(button("error_dialog_button"));
  EXPECT_EQ(waitForTask(std::move(shown)), NavigationResult::done());
  EXPECT_EQ(pressed, 1);
}

TEST_F(DialogsTest, DomainOfAnAddress) {
  const std::pair<const char*, const char*> cases[] = {
      {"ana@example.org", "@example.org"},
      {"a@b@c.com", "@c.com"},
      {"no-at-sign", "no-at-sign"},
      {"trailing@", "@"},
      {"", ""},
  };
  for (const auto& [email, domain] : cases) {
    EXPECT_EQ(ErrorDialog::domainFromEmail(email), domain) << email;
  }
}

TEST_F(DialogsTest, TwoOptionDialogsPutCancelBeforeConfirm) {
  struct Case {
    std::function<QCoro::Task<MaybeResult>(std::function<void()>)> show;
    QString confirm;
    QString cancel;
  };
  QWidget* screen = f.screen;
  const Case cases[] = {
      {[screen](auto cb) { return YesNoDialog(screen, "T", "B", cb).show(); }, "Yes", "No"},
      {[screen](auto cb) { return ConfirmCancelDialog(screen, "T", "B", cb).show(); }, "Confirm",
       "Cancel"},
      {[screen](auto cb) { return RetryOrCancelDialog(screen, "T", "B", cb).show(); }, "Try again",
       "Cancel"},
  };
  for (const Case& c : cases) {
    for (const bool confirming : {false, true}) {
      int confirmed = 0;
      auto shown = c.show([&] { ++confirmed; });
      f.settle();
      AppButton* cancel = button("two_options_dialog_cancel");
      AppButton* confirm = button("two_options_dialog_confirm");
      ASSERT_TRUE(cancel && confirm);
      EXPECT_EQ(cancel->text(), c.cancel);
      EXPECT_EQ(confirm->text(), c.confirm);
      // Cancel stands first in reading order, on the left here.
      EXPECT_LT(cancel->mapTo(&f.window, QPoint()).x(), confirm->mapTo(&f.window, QPoint()).x());
      f.click(confirming ? confirm : cancel);
      EXPECT_EQ(waitForTask(std::move(shown)),
                confirming ? NavigationResult::done() : NavigationResult::cancelled());
      EXPECT_EQ(confirmed, confirming ? 1 : 0) << c.confirm.toStdString();
    }
  }
}

TEST_F(DialogsTest, TappingOutside) {
  struct Case {
    const char* name;
    std::function<QCoro::Task<MaybeResult>()> show;
    bool closes;
  };
  QWidget* screen = f.screen;
  const Case cases[] = {
      {"error", [screen] { return ErrorDialog(screen, "T", "B").show(); }, true},
      {"offline", [screen] { return OfflineDialog(screen).show(); }, true},
      {"yes/no", [screen] { return YesNoDialog(screen, "T", "B").show(); }, true},
      {"confirm/cancel", [screen] { return ConfirmCancelDialog(screen, "T", "B").show(); }, true},
      {"long text", [screen] { return LongTextSuccessDialog(screen, "T").show(); }, true},
      {"retry/cancel", [screen] { return RetryOrCancelDialog(screen, "T", "B").show(); }, false},
      {"loading", [screen] { return LoadingDialog(screen).show(); }, false},
  };
  for (const Case& c : cases) {
    auto shown = c.show();
    f.settle();
    tapBarrier();
    if (c.closes) {
      EXPECT_EQ(waitForTask(std::move(shown)), std::nullopt) << c.name;
    } else {
      EXPECT_EQ(openDialogs(), 1) << c.name;
      AppNavigator(f.screen).pop();
      EXPECT_EQ(waitForTask(std::move(shown)), NavigationResult::cancelled()) << c.name;
    }
    f.settle();
    EXPECT_EQ(openDialogs(), 0) << c.name;
  }
}

TEST_F(DialogsTest, ATapOnTheDialogItselfKeepsItOpen) {
  auto shown = ErrorDialog(f.screen, "T", "B").show();
  f.settle();
  f.click(f.find("dialog_content"));
  EXPECT_EQ(openDialogs(), 1);
  f.click(button("error_dialog_button"));
  waitForTask(std::move(shown));
}

TEST_F(DialogsTest, UnsavedChangesYesLeavesTheScreenNoKeepsIt) {
  auto* editor = new QWidget;
  auto opened = AppNavigator(f.screen).push(editor);
  f.settle();

  auto kept = UnsavedChangesDialog(editor).show();
  f.settle();
  EXPECT_EQ(text("dialog_title"), "Unsaved changes");
  f.click(button("two_options_dialog_cancel"));
  EXPECT_EQ(waitForTask(std::move(kept)), NavigationResult::cancelled());
  EXPECT_EQ(f.topPage(), editor);

  auto left = UnsavedChangesDialog(editor).show();
  f.settle();
  f.click(button("two_options_dialog_confirm"));
  EXPECT_EQ(waitForTask(std::move(left)), NavigationResult::done());
  EXPECT_EQ(waitForTask(std::move(opened)), NavigationResult::cancelled());
  EXPECT_EQ(f.topPage(), f.screen);
}

TEST_F(DialogsTest, LongTextDialogScrollsItsBoldHeadedTextAndClosesWithoutAValue) {
  auto shown = LongTextSuccessDialog(f.screen, "Privacy").show();
  f.settle();
  EXPECT_EQ(text("dialog_title"), "Privacy");
  EXPECT_TRUE(text("long_text").contains("font-weight:500"));
  EXPECT_FALSE(text("long_text").contains('*'));
  f.click(button("long_text_close"));
  EXPECT_EQ(waitForTask(std::move(shown)), std::nullopt);
}

// The statement is longer than a phone screen: the dialog takes the screen's height, and the
// text scrolls beside a thin thumb that stands out from the dialog and keeps clear of the text.
TEST(LongTextDialog, FillsTheScreenAndScrollsBesideAVisibleThumb) {
  for (const char* language : {"en", "ar"}) {
    for (const bool dark : {false, true}) {
      SCOPED_TRACE(std::string(language) + (dark ? " dark" : " light"));
      ScreenFixture f(language, dark);
      runDetached(LongTextSuccessDialog(f.screen, "Privacy").show(), "long text");
      f.settle();
      auto* dialog = f.find("long_text_success_dialog");
      auto* scroll = f.find<ScrollingDialogContent>("long_text_scroll");
      ASSERT_TRUE(dialog && scroll);
      QScrollBar* bar = scroll->verticalScrollBar();
      ASSERT_GT(bar->maximum(), 0);
      EXPECT_EQ(dialog->height(), f.window.height() - 2 * 24);

      // Only the thumb shows: a strip as thick as the thumb, no arrows, no track.
      const QRect thumb = drawnArea(widgetImage(*bar), 0);
      ASSERT_FALSE(thumb.isNull());
      EXPECT_EQ(thumb.width(), ScrollingDialogContent::kThumbThickness);
      EXPECT_LT(thumb.height(), bar->height() - 2 * ScrollingDialogContent::kThumbMargin);
      const QColor background = AppThemeData::of(dialog).dialogBackgroundColor;
      const QColor shown = widgetImage(*dialog).pixelColor(
          bar->mapTo(dialog, thumb.center()));
      EXPECT_GT(std::abs(qGray(shown.rgb()) - qGray(background.rgb())), 40);

      // The text ends well before the thumb, on the thumb's side of the reading direction.
      QWidget* text = f.find("long_text");
      const QRect ink = drawnArea(widgetImage(*text), 0);
      const int textEdge = text->mapTo(dialog, f.window.isRightToLeft() ? ink.topLeft()
                                                                         : ink.topRight()).x();
      const int thumbEdge = bar->mapTo(dialog, f.window.isRightToLeft() ? thumb.topRight()
                                                                        : thumb.topLeft()).x();
      EXPECT_GE(std::abs(thumbEdge - textEdge), 10);
      EXPECT_EQ(thumbEdge < textEdge, f.window.isRightToLeft());
    }
  }
}

TEST_F(DialogsTest, ADialogWithoutANavigatorYieldsTheErrorResult) {
  QWidget outside;
  EXPECT_EQ(waitForTask(ErrorDialog(&outside, "T", "B").show()), NavigationResult::error());
}

TEST_F(DialogsTest, DownloadDialogTitleByTriggerAndBadgesOpenTheStores) {
  auto opener = std::make_shared<FakeUrlOpener>();
  ServiceRegistry::instance().registerSingleton<UrlOpener>(opener);
  for (const auto& [trigger, title] :
       {std::pair{DownloadMobileAppDialogTrigger::launchedAutomatically,
                  f.texts->download_mobile_app_dialog_title()},
        std::pair{DownloadMobileAppDialogTrigger::openedByUser,
                  f.texts->install_mobile_app_title()}}) {
    auto shown = DownloadMobileAppDialog(f.screen, trigger).show();
    f.settle();
    EXPECT_EQ(text("dialog_title"), title);
    EXPECT_EQ(text("dialog_content"), f.texts->download_mobile_app_dialog_body());
    EXPECT_EQ(f.find("qr_code_box")->size(), QSize(200, 200));
    f.click(f.find("app_store_badge"));
    f.click(f.find("google_play_badge"));
    f.click(button("download_mobile_app_close"));
    EXPECT_EQ(waitForTask(std::move(shown)), std::nullopt);
  }
  ServiceRegistry::instance().reset();
  ASSERT_EQ(opener->calls.size(), 4);
  EXPECT_EQ(opener->calls[0].url, QUrl(DownloadMobileAppDialog::appStoreUrl()));
  EXPECT_EQ(opener->calls[1].url, QUrl(DownloadMobileAppDialog::googlePlayUrl()));
  for (const auto& call : opener->calls) EXPECT_EQ(call.mode, LaunchMode::externalApplication);
}
