/*
 * Tests saving and removing the user's avatar, signed in and signed out, against a fake back end
 * and a virtual clock. The fixture writes real image files, signs an account in, and measures how
 * much virtual time a use case takes. Online saving and removing last at least one second, even
 * when the upload fails, so several tests look at time as well as at the effects. Signed out, the
 * picture lives on the device and no request is sent.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>

#include "common/infrastructure/http/offline_exception.h"
#include "quitter/usecase/profile/data/delete_avatar_use_case.h"
#include "quitter/usecase/profile/data/save_avatar_use_case.h"
#include "quitter/usecase/profile/profile_test_support.h"
#include "testing/qt_printers.h"

namespace {

using namespace std::chrono_literals;

// The limit only shrinks: 1600 by 900 is halved to 800 by 450, while 799 by 700 is not enlarged.
// Sides of exactly 800 stay as they are.
TEST(SaveAvatarScaling, TheLongerSideBecomes800AndASquareItsWidth) {
  const struct {
    QSize given;
    QSize sent;
  } cases[] = {
      {{1600, 900}, {800, 450}}, {{900, 1600}, {450, 800}}, {{1000, 1000}, {800, 800}},
      {{799, 700}, {799, 700}},  {{800, 600}, {800, 600}},  {{300, 800}, {300, 800}},
  };
  for (const auto& c : cases) EXPECT_EQ(SaveAvatarUseCase::scaledSize(c.given), c.sent) << c.given.width();
}

class AvatarUseCasesTest : public ProfileTest {
 protected:
  // The suffix of the name decides the format in which Qt saves the image, so the default name
  // gives a PNG.
  QString pictureFile(const QSize& size, const char* name = "picked.png") {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    const QString path = dir.filePath(name);
    EXPECT_TRUE(picture.save(path));
    return path;
  }
  // The profile answer is stored under the lower-case nick and must be there before an upload,
  // which loads the public profile again.
  qint64 signInAsAsh() {
    const qint64 ash = addAccount("Ash");
    profileUseCase->answers.insert("ash", member("Ash"));
    signInAs(ash);
    return ash;
  }
  // Runs the task with the virtual clock moving on in small steps until it ends; the time taken.
  template <class Launch>
  std::chrono::milliseconds timeTaken(Launch launch, std::exception_ptr* failure = nullptr) {
    const QDateTime start = clock->now();
    bool done = false;
    auto running = [&]() -> QCoro::Task<> {
      try {
        co_await launch();
      } catch (...) {
        // Without a failure pointer the exception is dropped, so a caller expecting success has to
        // check the effects.
        if (failure) *failure = std::current_exception();
      }
      done = true;
    };
    auto task = running();
    // The requests take real time; the clock moves on while they are answered.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
          // The clock stops once the task has ended. It moves 10 ms at each check, also while a
          // request is being answered, so the measured time can exceed the second; callers
          // therefore test for at least 1000 ms.
          if (!done) clock->advance(10ms);
          return done;
        },
        20000))
        << "the use case never ended";
    return std::chrono::milliseconds(start.msecsTo(clock->now()));
  }
};

TEST_F(AvatarUseCasesTest, SignedInTheScaledJpegIsUploadedAndTheAccountReloaded) {
  const qint64 ash = signInAsAsh();
  const auto taken = timeTaken([&] { return getIt<SaveAvatarUseCase>()->launch(pictureFile({1600, 900})); });
  EXPECT_GE(taken, 1000ms);
  ASSERT_EQ(backend.uploadedImages.size(), 1);
  // The picked file is a PNG, so decoding the upload as JPEG shows that it was converted as well
  // as scaled.
  const QImage sent = QImage::fromData(backend.uploadedImages[0], "JPEG");
  EXPECT_EQ(sent.size(), QSize(800, 450));
  const FakeBackend::Request upload = backend.requestsTo("users/uploadImage").value(0);
  EXPECT_EQ(upload.parts.value(0).fileName, "avatar.jpg");
  EXPECT_EQ(upload.parts.value(0).contentType, "image/jpeg");
  EXPECT_EQ(backend.requestsTo("ping").size(), 1);
  // The new picture's name reaches the account, and the public profile is loaded again.
  EXPECT_EQ(credentials->credentials()->avatar(), accounts.account(ash)->avatar);
  EXPECT_TRUE(credentials->credentials()->avatar().has_value());
  EXPECT_EQ(profileUseCase->launched, QStringList{"Ash"});
}

TEST_F(AvatarUseCasesTest, AnUploadFailingAfterAFifthOfASecondIsReportedOnceTheSecondIsOver) {
  signInAsAsh();
  // Holding the request lets the test choose the virtual moment of the failure, which timeTaken
  // cannot do because it moves the clock by itself.
  backend.holdNext("users/uploadImage");
  const QDateTime start = clock->now();
  std::exception_ptr failure;
  bool done = false;
  // The path is taken by value, so the coroutine keeps its own copy while it is suspended.
  auto running = [&](QString picture) -> QCoro::Task<> {
    try {
      co_await getIt<SaveAvatarUseCase>()->launch(picture);
    } catch (...) {
      failure = std::current_exception();
    }
    done = true;
  };
  const QString picture = pictureFile({400, 400});
  auto task = running(picture);
  ASSERT_TRUE(QTest::qWaitFor([&] { return backend.heldCount() == 1; }, 5000));
  clock->advance(200ms);
  backend.dropHeld();
  // One pending wait on the clock means the failure has arrived and only the rest of the second is
  // left. After 200 ms that rest is 800 ms: 799 must not end it, and one more must.
  ASSERT_TRUE(QTest::qWaitFor([&] { return clock->pendingCount() == 1; }, 5000));
  EXPECT_FALSE(done);
  clock->advance(799ms);
  EXPECT_FALSE(done);
  clock->advance(1ms);
  ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 5000));
  EXPECT_EQ(start.msecsTo(clock->now()), 1000);
  EXPECT_THROW(std::rethrow_exception(failure), OfflineException);
}

TEST_F(AvatarUseCasesTest, AFailedUploadWaitsOutTheSecondAndKeepsTheAccountsPicture) {
  signInAsAsh();
  backend.dropNext("users/uploadImage");
  std::exception_ptr failure;
  const QString picture = pictureFile({400, 400});
  const auto taken = timeTaken([&] { return getIt<SaveAvatarUseCase>()->launch(picture); }, &failure);
  ASSERT_TRUE(failure);
  EXPECT_THROW(std::rethrow_exception(failure), OfflineException);
  EXPECT_GE(taken, 1000ms);
  // The account started without a picture, so a failed upload must leave it without one.
  EXPECT_FALSE(credentials->credentials()->avatar());
}

TEST_F(AvatarUseCasesTest, AnUndecodablePictureFailsAtOnceWithoutARequest) {
  signInAsAsh();
  QFile notAPicture(dir.filePath("notes.jpg"));
  ASSERT_TRUE(notAPicture.open(QIODevice::WriteOnly));
  notAPicture.write("not a picture");
  notAPicture.close();
  std::exception_ptr failure;
  const auto taken =
      timeTaken([&] { return getIt<SaveAvatarUseCase>()->launch(notAPicture.fileName()); }, &failure);
  ASSERT_TRUE(failure);
  EXPECT_THROW(std::rethrow_exception(failure), UndecodablePictureException);
  // Exactly zero is possible only if the launch ends before the first check in timeTaken, which
  // would otherwise move the clock by 10 ms. Decoding thus fails ahead of both the one-second wait
  // and any request.
  EXPECT_EQ(taken, 0ms);
  EXPECT_TRUE(backend.requests().isEmpty());
}

TEST_F(AvatarUseCasesTest, SignedOutThePictureStaysOnTheDeviceAndRemovingForgetsIt) {
  waitForTask(getIt<SaveAvatarUseCase>()->launch(pictureFile({300, 300})));
  ASSERT_TRUE(userAvatar->offlineAvatarFile());
  const QString kept = *userAvatar->offlineAvatarFile();
  EXPECT_TRUE(QFile::exists(kept));
  EXPECT_TRUE(preferences->getString(UserAvatarDatabase::kAvatarKey).has_value());
  EXPECT_TRUE(backend.requests().isEmpty());
  waitForTask(getIt<DeleteAvatarUseCase>()->launch());
  EXPECT_FALSE(userAvatar->offlineAvatarFile());
  // The file's removal is polled for, not expected at the very moment the task ends.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !QFile::exists(kept); }, 5000));
  EXPECT_FALSE(preferences->getString(UserAvatarDatabase::kAvatarKey).has_value());
  EXPECT_TRUE(backend.requests().isEmpty());
}

TEST_F(AvatarUseCasesTest, RemovingTheOnlinePictureTakesASecondAndClearsTheAccountsPicture) {
  FakeAccounts::Account pictured;
  pictured.nick = "Ash";
  pictured.avatar = "ash.jpg";
  signInAs(accounts.addAccount(pictured).id);
  int told = 0;
  // Serves as the connection's context. Declared after the counter, it is destroyed first, which
  // ends the connection before the counter goes away.
  QObject listening;
  QObject::connect(userAvatar.get(), &UserAvatarDatabase::changed, &listening, [&] { ++told; });
  const auto taken = timeTaken([&] { return getIt<DeleteAvatarUseCase>()->launch(); });
  EXPECT_GE(taken, 1000ms);
  EXPECT_EQ(backend.requestsTo("users/deleteImage").size(), 1);
  EXPECT_FALSE(credentials->credentials()->avatar());
  // Only the picture is cleared; the rest of the credentials, such as the nick, must survive.
  EXPECT_EQ(credentials->credentials()->nick(), QString("Ash"));
  EXPECT_GE(told, 1);
}

}  // namespace
