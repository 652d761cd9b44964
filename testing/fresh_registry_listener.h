#pragma once

#include <gtest/gtest.h>

// Gives every test the process as a fresh one would find it: after each test, the widgets it
// left for deletion go, then every service and every piece of shared state (all of it lives in
// the service registry). Tests then pass in any order, shuffled and repeated in one process.
class FreshRegistryListener : public ::testing::EmptyTestEventListener {
 public:
  void OnTestEnd(const ::testing::TestInfo& test) override;
};
