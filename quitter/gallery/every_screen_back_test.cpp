#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include "common/navigation/navigator.h"
#include "common/navigation/route.h"
#include "quitter/gallery/sample_app.h"
#include "quitter/velmora_app.h"

namespace {

struct BackKey {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};

// Every registered screen, opened over the app's first screens as the gallery opens it, is left
// with a desktop's back keys: a few presses at most (a dialog the screen opens over itself goes
// first), and the app is back where it was.
TEST(EveryScreenBack, EscapeAndAltLeftLeaveEveryScreen) {
  constexpr int kMostPresses = 3;
  const BackKey keys[] = {{"Escape", Qt::Key_Escape, Qt::NoModifier},
                          {"Alt+Left", Qt::Key_Left, Qt::AltModifier}};
  const auto byData = SampleApp::openableScreens();
  QTemporaryDir homes;
  int left = 0;
  for (const auto& [data, screens] : byData) {
    SampleApp sample(data, homes.filePath(QString::number(static_cast<int>(data))));
    VelmoraApp* app = sample.app();
    ASSERT_NE(app, nullptr);
    // The keys reach the active window's shortcuts.
    QApplication::setActiveWindow(app);
    ASSERT_EQ(QApplication::activeWindow(), app);
    Navigator* navigator = app->navigator();
    const int before = navigator->routeCount();
    for (const ScreenRegistration& screen : screens) {
      for (const BackKey& key : keys) {
        QWidget* page = screen.gallerySample ? screen.gallerySample() : screen.creator({});
        navigator->push(std::make_unique<Route>(page, RouteSettings{screen.screenClass, {}}));
        SampleApp::settle();
        for (int i = 0; i < kMostPresses && navigator->routeCount() > before; ++i) {
          QTest::keyClick(app, key.key, key.modifiers);
          SampleApp::settle();
        }
        EXPECT_EQ(navigator->routeCount(), before)
            << screen.screenClass.toStdString() << " is not left by " << key.name;
        while (navigator->routeCount() > before) navigator->pop(std::nullopt);
        SampleApp::settle();
        ++left;
      }
    }
  }
  EXPECT_GT(left, 20) << "the registered screens were all tried";
}

}  // namespace
