#pragma once

#include <QTemporaryDir>
#include <memory>

#include "common/infrastructure/platform/platform_wrapper.h"
#include "platform/in_app_review.h"
#include "platform/preference_store.h"
#include "platform/service_registry.h"
#include "quitter/usecase/appstore_rating/rating_condition_tracker.h"
#include "quitter/usecase/appstore_rating/stored_app_rating_database.h"
#include "quitter/usecase/appstore_rating/tracked_app_store_rating_manager.h"
#include "testing/fake_analytics.h"
#include "testing/fake_product_analytics.h"
#include "testing/fake_url_opener.h"
#include "testing/virtual_clock.h"
#include "testing/wait_for_task.h"

// A store review that may be there: the desktop's (never available) unless told otherwise,
// counting review requests; store pages go to the fake opener.
class ScriptedInAppReview : public InAppReview {
 public:
  using InAppReview::InAppReview;
  QCoro::Task<bool> isAvailable() override { co_return available; }
  QCoro::Task<> requestReview() override {
    ++reviews;
    co_return;
  }

  bool available = false;
  int reviews = 0;
};

// What the rating prompt reads, on a virtual clock and a store of its own; `nextProcess()`
// starts over as a new app start on the same store.
struct RatingTestServices {
  RatingTestServices() {
    auto& registry = ServiceRegistry::instance();
    registry.registerSingleton<TimeProvider>(clock);
    registry.registerSingleton<Scheduler>(clock);
    registry.registerSingleton<Analytics>(analytics);
    product = FakeProductAnalytics::registerFactory();
    nextProcess();
  }

  void nextProcess() {
    tracker = std::make_shared<RatingConditionTracker>(preferences, clock, review, kListing);
    eligibility = std::make_shared<StoredAppRatingDatabase>(preferences);
    waitForTask(eligibility->load());
    manager =
        std::make_shared<TrackedAppStoreRatingManager>(eligibility, tracker, review, platform);
  }
  std::optional<qint64> stored(const char* key) const { return preferences->getInt(key); }

  inline static const QUrl kListing{"https://apps.example/velmora"};
  QTemporaryDir dir;
  std::shared_ptr<PreferenceStore> preferences =
      std::make_shared<PreferenceStore>(dir.filePath("p.sqlite"));
  std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
  std::shared_ptr<FakeAnalytics> analytics = std::make_shared<FakeAnalytics>();
  std::shared_ptr<FakeProductAnalytics> product;
  std::shared_ptr<FakeUrlOpener> opener = std::make_shared<FakeUrlOpener>();
  std::shared_ptr<ScriptedInAppReview> review = std::make_shared<ScriptedInAppReview>(opener);
  std::shared_ptr<PlatformWrapper> platform = std::make_shared<PlatformWrapper>();
  std::shared_ptr<RatingConditionTracker> tracker;
  std::shared_ptr<StoredAppRatingDatabase> eligibility;
  std::shared_ptr<TrackedAppStoreRatingManager> manager;
};
