/*
 * Drives the lookup with a virtual clock for the debounce and a fake back end for the replies, and
 * records the sheets as strings. Time for the debounce moves only when a test advances the clock,
 * but replies arrive through the real event loop. A test therefore advances first and then waits
 * for a recorded entry or a back end state before it checks anything.
 */
#include "quitter/usecase/course/dictionary/dictionary_lookup.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>

#include "quitter/usecase/course/dictionary/dictionary_api_call.h"
#include "quitter/usecase/course/dictionary/dictionary_test_support.h"
#include "testing/common/backend_test.h"
#include "testing/virtual_clock.h"
#include "testing/wait_for_task.h"

namespace {

using namespace std::chrono_literals;

// "Water" stands in the second sentence and again in the third, so the context sent shows which
// occurrence was taken.
constexpr const char* kLookupPillText =
    "Cravings pass. Water helps a lot. Breathe slowly and drink water. ";

class DictionaryLookupTest : public BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    backend.dictionary.insert("water", QJsonObject{{"word", "water"}, {"definition", "A liquid."}});
    // No definition here, so this word leads to the "no definition" sheet.
    backend.dictionary.insert("slowly", QJsonObject{{"word", "slowly"}});
  }

  std::unique_ptr<DictionaryLookup> makeLookup() {
    return std::make_unique<DictionaryLookup>(
        clock,
        [this] {
          auto call = std::make_shared<DictionaryApiCall>(
              std::make_shared<VelmoraApiClient>(settings()));
          // Only a weak reference is kept, since a shared one would hold the call alive and
          // `lastCall` would never expire.
          lastCall = call;
          return call;
        },
        &sheets, "en");
  }

  // Lets the debounce fire, then waits for the request's reply.
  void settle(int replies) {
    clock->advance(DictionaryLookup::kDebounce);
    // `replies` is the total since the test began, not the number of new ones, hence settle(1),
    // settle(2) and so on.
    waitUntil([&] { return replyCount() >= replies; });
  }

  // Counting "close" entries is enough: lookUp closes the loading sheet and shows the result
  // without suspending in between, so a poll that sees the one also finds the other.
  int replyCount() const {
    return static_cast<int>(std::count_if(sheets.shown.begin(), sheets.shown.end(),
                                           [](const QString& s) { return s.startsWith("close"); }));
  }

  // Runs the event loop, which the network replies need, and tests the condition every
  // millisecond. It has no timeout of its own.
  template <class Condition>
  void waitUntil(Condition condition) {
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
      if (condition()) loop.quit();
    });
    poll.start(1);
    // Tested once before the loop starts, so a condition that already holds does not wait for a
    // tick.
    if (!condition()) loop.exec();
  }

  std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
  RecordingDictionarySheets sheets;
  // The request of the latest lookup; it expires when that lookup has finished.
  std::weak_ptr<DictionaryApiCall> lastCall;
};

}  // namespace

TEST_F(DictionaryLookupTest, DebouncesSelectionsAndSkipsTheWordLookedUpLast) {
  const auto lookup = makeLookup();
  lookup->selectionChanged("wat", kLookupPillText);
  clock->advance(299ms);
  // Replaces "wat" 1 ms before it is due and starts a new 300 ms wait, so nothing has been sent
  // after 598 ms in all.
  lookup->selectionChanged(" water ", kLookupPillText);
  clock->advance(299ms);
  EXPECT_TRUE(backend.requestsTo(DictionaryApiCall::kPath).isEmpty());
  settle(1);
  ASSERT_EQ(backend.requestsTo(DictionaryApiCall::kPath).size(), 1);
  EXPECT_EQ(backend.requestsTo(DictionaryApiCall::kPath)[0].formValue("word"), "water");
  EXPECT_EQ(backend.requestsTo(DictionaryApiCall::kPath)[0].formValue("context"), "Water helps a lot.");

  // The same word again sends nothing; another word and then the first again send two more.
  lookup->selectionChanged("water", kLookupPillText);
  // Well past the debounce, so a lookup of the repeated word would have started and added to the
  // three requests counted at the end.
  clock->advance(1s);
  lookup->selectionChanged("slowly", kLookupPillText);
  settle(2);
  // "slowly" is now the word looked up last, so "water" is sent again; only the latest word is
  // remembered, not every earlier one.
  lookup->selectionChanged("water", kLookupPillText);
  settle(3);
  EXPECT_EQ(backend.requestsTo(DictionaryApiCall::kPath).size(), 3);
}

TEST_F(DictionaryLookupTest, BlankSelectionKeepsThePendingLookup) {
  const auto lookup = makeLookup();
  lookup->selectionChanged("water", kLookupPillText);
  lookup->selectionChanged("  \n", kLookupPillText);
  // The wait still ends for "water", which was scheduled before the blank selection.
  settle(1);
  EXPECT_EQ(backend.requestsTo(DictionaryApiCall::kPath).size(), 1);
}

TEST_F(DictionaryLookupTest, ShowsTheSheetTheReplyCallsFor) {
  backend.dictionary.insert("quota", QJsonObject{{"word", "quota"}, {"error", "limit reached"}});
  const auto lookup = makeLookup();
  lookup->selectionChanged("water", kLookupPillText);
  settle(1);
  lookup->selectionChanged("slowly", kLookupPillText);
  settle(2);
  lookup->selectionChanged("quota", kLookupPillText);
  settle(3);
  // Armed just before the last selection, because it applies to the next request on this path.
  backend.answerNextStatus(DictionaryApiCall::kPath, 500);
  lookup->selectionChanged("drink", kLookupPillText);
  settle(4);
  // Four lookups record three entries each: loading, close and the result.
  ASSERT_EQ(sheets.shown.size(), 12);
  EXPECT_EQ(sheets.shown.mid(0, 3), (QStringList{"loading 1", "close 1", "definition water"}));
  EXPECT_EQ(sheets.shown.mid(3, 3), (QStringList{"loading 2", "close 2", "no definition slowly"}));
  EXPECT_EQ(sheets.shown.mid(6, 3), (QStringList{"loading 3", "close 3", "error limit reached"}));
  EXPECT_EQ(sheets.shown.mid(9, 2), (QStringList{"loading 4", "close 4"}));
  // Only the prefix is compared, as the rest is the text of the caught exception.
  EXPECT_TRUE(sheets.shown[11].startsWith("error Failed to fetch definition: "));
}

TEST_F(DictionaryLookupTest, ReplyAfterThePageClosedShowsNothing) {
  auto lookup = makeLookup();
  backend.holdNext(DictionaryApiCall::kPath);
  lookup->selectionChanged("water", kLookupPillText);
  clock->advance(DictionaryLookup::kDebounce);
  // The request must have reached the back end before the lookup is destroyed, so that the
  // coroutine is suspended at its await.
  waitUntil([&] { return backend.heldCount() == 1; });
  lookup.reset();
  backend.releaseHeld();
  // The call expires when the coroutine has ended; checking the sheets earlier would pass before
  // the reply was handled.
  waitUntil([&] { return lastCall.expired(); });
  EXPECT_EQ(sheets.shown, QStringList{"loading 1"});
}

TEST_F(DictionaryLookupTest, SelectionWaitingWhenThePageClosesIsDropped) {
  auto lookup = makeLookup();
  lookup->selectionChanged("water", kLookupPillText);
  lookup.reset();
  // The destructor has cancelled the callback, so passing the 300 ms shows not even a loading
  // sheet.
  clock->advance(1s);
  EXPECT_EQ(clock->pendingCount(), 0);
  EXPECT_TRUE(sheets.shown.isEmpty());
}
