#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "testing/fresh_registry_listener.h"

// Every test process gets an offscreen application and its own home, so tests never touch a
// user's state and can run in parallel; every test starts from an empty service registry.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir home;
  if (qEnvironmentVariableIsEmpty("VELMORA_HOME")) qputenv("VELMORA_HOME", home.path().toUtf8());
  QApplication app(argc, argv);
  QApplication::setApplicationName("Velmora");
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshRegistryListener);
  return RUN_ALL_TESTS();
}
