/*
 * Drives the picture sheet with a scripted photo picker in place of real dialogs, and checks the
 * square crop frame on its own. The fixture registers that picker and a platform wrapper the tests
 * can switch, and counts the calls of the loading callbacks. Sheet tests open the sheet, click an
 * entry by its object name and let the coroutines finish before they look at the result.
 */
#include "quitter/usecase/profile/ui/avatar/avatar_picker.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QLabel>

#include "common/infrastructure/platform/platform_wrapper.h"
#include "quitter/usecase/profile/profile_test_support.h"
#include "quitter/usecase/profile/ui/avatar/photo_picker.h"
#include "quitter/usecase/profile/ui/avatar/square_crop_view.h"
#include "testing/qt_printers.h"

namespace {

// Gives `picked` (none: the user gave up) and crops to `cropped`.
class ScriptedPhotoPicker : public PhotoPicker {
 public:
  QCoro::Task<std::optional<QString>> pickImage(QWidget*, Source source) override {
    sources << source;
    co_return picked;
  }
  QCoro::Task<std::optional<QString>> cropImage(QWidget*, QString, QString title) override {
    cropTitles << title;
    co_return cropped;
  }
  std::optional<QString> picked;
  std::optional<QString> cropped;
  QList<Source> sources;
  QStringList cropTitles;
};

class AvatarPickerTest : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    auto& registry = ServiceRegistry::instance();
    // Registered before a sheet opens, so getOrRegister() in the picker finds this one and does
    // not build the desktop picker.
    registry.registerSingleton<PhotoPicker>(photos);
    registry.registerSingleton<PlatformWrapper>(platform);
  }
  void openSheet() {
    // The picker is a temporary that dies at the end of this statement, so the tests also rely on
    // show() handing the coroutine its own copy.
    AvatarPicker(
        f.screen, [this] { ++loadingStarts; }, [this] { ++loadingEnds; })
        .show();
    settle();
  }
  QStringList shownEntries() const {
    QStringList names;
    for (QWidget* widget : f.window.findChildren<QWidget*>()) {
      // The trailing underscore keeps the sheet itself, named "avatar_sheet", out of the list.
      if (widget->objectName().startsWith("avatar_sheet_") && widget->isVisible()) {
        names << widget->objectName();
      }
    }
    // Sorting makes the result independent of the widget tree's order, so the expected lists are
    // alphabetical and not in the order shown on screen.
    names.sort();
    return names;
  }
  // Writes a real PNG, so a save can decode it. Repeated calls overwrite the same file and return
  // the same path.
  QString picture() {
    QImage image(QSize(300, 200), QImage::Format_RGB32);
    image.fill(Qt::blue);
    const QString path = dir.filePath("picked.png");
    image.save(path);
    return path;
  }

  std::shared_ptr<ScriptedPhotoPicker> photos = std::make_shared<ScriptedPhotoPicker>();
  std::shared_ptr<PlatformWrapper> platform = std::make_shared<PlatformWrapper>();
  int loadingStarts = 0;
  int loadingEnds = 0;
  ScreenFixture f;
};

TEST_F(AvatarPickerTest, WithoutAnOnlinePictureOnlyTheTwoSourcesAreOffered) {
  platform->overrideWrappedPlatform(WrappedPlatform::android);
  openSheet();
  EXPECT_EQ(shownEntries(), (QStringList{"avatar_sheet_camera", "avatar_sheet_gallery"}));
  // Closes the first sheet so that its entries do not mix with those of the second.
  f.navigator->pop(std::nullopt);
  settle();
  platform->overrideWrappedPlatform(WrappedPlatform::iOS);
  // This save leaves an offline picture without an online one, so the second sheet must still
  // leave out "see" and "remove". Its third entry, "cancel", comes from the iOS look.
  waitForTask(getIt<SaveAvatarUseCase>()->launch(picture()));
  ASSERT_TRUE(userAvatar->offlineAvatarFile()) << "an offline picture is shown, yet not online";
  openSheet();
  EXPECT_EQ(shownEntries(),
            (QStringList{"avatar_sheet_camera", "avatar_sheet_cancel", "avatar_sheet_gallery"}));
}

TEST_F(AvatarPickerTest, WithAnOnlinePictureItCanBeSeenAndRemoved) {
  FakeAccounts::Account pictured;
  pictured.nick = "Ash";
  pictured.avatar = "ash.jpg";
  signInAs(accounts.addAccount(pictured).id);
  platform->overrideWrappedPlatform(WrappedPlatform::android);
  openSheet();
  EXPECT_EQ(shownEntries(), (QStringList{"avatar_sheet_camera", "avatar_sheet_gallery",
                                         "avatar_sheet_remove", "avatar_sheet_see"}));
  f.click(f.find<QWidget>("avatar_sheet_see"));
  settle();
  EXPECT_EQ(f.topPage()->objectName(), "public_user_profile_picture_screen");
}

TEST_F(AvatarPickerTest, GivingUpThePickOrTheCropStartsNoLoading) {
  openSheet();
  f.click(f.find<QWidget>("avatar_sheet_gallery"));
  settle();
  // The first round ended at the pick because `picked` was empty. This one gets a file but no crop
  // result, so exactly one crop title is recorded over both rounds.
  photos->picked = picture();
  openSheet();
  f.click(f.find<QWidget>("avatar_sheet_gallery"));
  settle();
  EXPECT_EQ(photos->cropTitles, QStringList{"Center the profile photo"});
  EXPECT_EQ(loadingStarts, 0);
  EXPECT_FALSE(userAvatar->offlineAvatarFile());
}

TEST_F(AvatarPickerTest, ACroppedPictureIsSavedBetweenTheLoadingActions) {
  photos->picked = picture();
  photos->cropped = picture();
  openSheet();
  f.click(f.find<QWidget>("avatar_sheet_gallery"));
  // Saving goes on after the click, so the test waits for the end callback, for at most 5 seconds.
  ASSERT_TRUE(QTest::qWaitFor([&] { return loadingEnds == 1; }, 5000));
  EXPECT_EQ(loadingStarts, 1);
  EXPECT_EQ(photos->sources, QList<PhotoPicker::Source>{PhotoPicker::Source::gallery});
  EXPECT_TRUE(userAvatar->offlineAvatarFile());
}

TEST_F(AvatarPickerTest, AnUndecodablePictureShowsTheErrorNotARetry) {
  signInAs(addAccount("Ash"));
  QFile notes(dir.filePath("notes.jpg"));
  ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
  // Plain text under a .jpg name gets through the scripted pick and crop and fails only in the
  // save.
  notes.write("text");
  notes.close();
  photos->picked = notes.fileName();
  photos->cropped = notes.fileName();
  openSheet();
  f.click(f.find<QWidget>("avatar_sheet_gallery"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.find<QWidget>("error_dialog_button"); }, 5000));
  settle();
  EXPECT_EQ(f.find<QLabel>("dialog_title")->text(), "Whoops!");
  EXPECT_EQ(loadingEnds, 1);
  // The failure must come before anything is sent to the backend.
  EXPECT_TRUE(backend.requests().isEmpty());
}

TEST(SquareCropViewTest, TheFrameStartsCentredAndStaysInsideThePicture) {
  QImage wide(QSize(300, 200), QImage::Format_RGB32);
  wide.fill(Qt::red);
  SquareCropView view(wide);
  view.resize(300, 200);
  // The frame's side is the picture's shorter one, 200, and it is centred across the width: (300 -
  // 200) / 2 = 50.
  EXPECT_EQ(view.cropRect(), QRect(50, 0, 200, 200));
  view.moveBy(QPointF(500, 500));
  // The move by 500 stops at the right edge, 300 - 200 = 100. The frame fills the height, so y
  // stays 0.
  EXPECT_EQ(view.cropRect(), QRect(100, 0, 200, 200));
  view.scaleBy(0.5);
  EXPECT_EQ(view.cropRect().size(), QSize(100, 100));
  view.scaleBy(10);
  // Ten times the current 100 would be 1000, so the side is held at the shorter side of the
  // picture, 200.
  EXPECT_EQ(view.cropRect().size(), QSize(200, 200));
  EXPECT_EQ(view.cropped().size(), QSize(200, 200));
}

}  // namespace
