#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

// Gives every test the process as a fresh one would find it: a home folder and a watch link of
// its own (unless the environment names them), and after the test, the widgets it left for
// deletion go, then every service and every piece of shared state (all of it lives in the
// service registry).
// Tests then pass in any order, shuffled and repeated in one process.
class FreshTestStateListener : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo& test) override;
  void OnTestEnd(const ::testing::TestInfo& test) override;

 private:
  bool m_homeGiven = !qEnvironmentVariableIsEmpty("VELMORA_HOME");
  bool m_linkGiven = !qEnvironmentVariableIsEmpty("VELMORA_WATCH_LINK");
  std::unique_ptr<QTemporaryDir> m_home;
};
