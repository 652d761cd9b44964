#include <gtest/gtest.h>

#include <QApplication>
#include <QThreadPool>

#include "testing/fresh_test_state_listener.h"

// Every test process gets an offscreen application; every test its own home and an empty
// service registry, so tests never touch a user's state, run in parallel and in any order.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setApplicationName("Velmora");
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshTestStateListener);
  const int result = RUN_ALL_TESTS();
  // Work a test left on the pool (a glyph, a picture) may still draw text: it ends while the
  // application, and with it the font database, still stands.
  QThreadPool::globalInstance()->waitForDone();
  return result;
}
