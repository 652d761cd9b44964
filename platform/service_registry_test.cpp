#include "platform/service_registry.h"

#include <gtest/gtest.h>

namespace {

struct Counter {
  static inline int built = 0;
  Counter() { ++built; }
};

struct Session {
  virtual ~Session() = default;
  virtual int id() const = 0;
};
struct Credentials : Session {
  int id() const override { return 7; }
};

class ServiceRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override { Counter::built = 0; }
  void TearDown() override { registry.reset(); }
  ServiceRegistry registry;
};

TEST_F(ServiceRegistryTest, LazySingletonIsBuiltOnceOnFirstRequest) {
  registry.registerLazySingleton<Counter>([] { return std::make_shared<Counter>(); });
  EXPECT_EQ(Counter::built, 0);
  auto first = registry.get<Counter>();
  auto second = registry.get<Counter>();
  EXPECT_EQ(Counter::built, 1);
  EXPECT_EQ(first, second);
}

TEST_F(ServiceRegistryTest, FactoryBuildsANewObjectPerRequest) {
  registry.registerFactory<Counter>([] { return std::make_shared<Counter>(); });
  EXPECT_NE(registry.get<Counter>(), registry.get<Counter>());
  EXPECT_EQ(Counter::built, 2);
}

TEST_F(ServiceRegistryTest, AliasResolvesToTheSameObject) {
  registry.registerLazySingleton<Credentials>([] { return std::make_shared<Credentials>(); });
  registry.registerAlias<Session, Credentials>();
  auto credentials = registry.get<Credentials>();
  auto session = registry.get<Session>();
  EXPECT_EQ(static_cast<Session*>(credentials.get()), session.get());
  EXPECT_EQ(session->id(), 7);
}

TEST_F(ServiceRegistryTest, ResetForgetsEverythingAndAllowsRegisteringAgain) {
  auto kept = std::make_shared<Counter>();
  registry.registerSingleton<Counter>(kept);
  EXPECT_EQ(registry.get<Counter>(), kept);
  registry.reset();
  EXPECT_FALSE(registry.isRegistered<Counter>());
  EXPECT_THROW(registry.get<Counter>(), ServiceNotRegistered);
  registry.registerFactory<Counter>([] { return std::make_shared<Counter>(); });
  EXPECT_NE(registry.get<Counter>(), kept);
}

TEST_F(ServiceRegistryTest, GetOrRegisterKeepsOneObjectUntilReset) {
  auto first = registry.getOrRegister<Counter>();
  EXPECT_EQ(registry.getOrRegister<Counter>(), first);
  EXPECT_EQ(registry.get<Counter>(), first);
  EXPECT_EQ(Counter::built, 1);
  registry.reset();
  EXPECT_NE(registry.getOrRegister<Counter>(), first);
  EXPECT_EQ(Counter::built, 2);
}

TEST_F(ServiceRegistryTest, GetOrRegisterAnswersWhatIsRegisteredAlready) {
  auto kept = std::make_shared<Counter>();
  registry.registerSingleton<Counter>(kept);
  EXPECT_EQ(registry.getOrRegister<Counter>(), kept);
  EXPECT_EQ(Counter::built, 1);
}

TEST_F(ServiceRegistryTest, RegisteringATypeTwiceIsRefused) {
  registry.registerFactory<Counter>([] { return std::make_shared<Counter>(); });
  EXPECT_THROW(registry.registerFactory<Counter>([] { return std::make_shared<Counter>(); }),
               std::logic_error);
}

}  // namespace
