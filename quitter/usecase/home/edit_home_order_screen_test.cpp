/*
 * Checks reordering and restoring on the real screen, over a preference store in a temporary
 * directory. The tests call onReorder() directly in place of a drag and compare shownItems() with
 * the expected order. What was saved is read through a second database object over the same
 * preferences, so the first one's memory cannot hide a missing save.
 */
#include "quitter/usecase/home/edit_home_order_screen.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>

#include "platform/preference_store.h"
#include "quitter/usecase/home/home_screen_order_database.h"
#include "testing/common/screen_fixture.h"
#include "testing/wait_for_task.h"

namespace {

using Item = HomeScreenItem;

class EditHomeOrderScreenTest : public ::testing::Test {
 protected:
  EditHomeOrderScreen* open(bool liveSessionsEnabled) {
    auto* screen = new EditHomeOrderScreen(m_database, liveSessionsEnabled);
    m_fixture.navigator->push(std::make_unique<Route>(screen, RouteSettings{}));
    // The order loads in the background, and settling here lets the tests start with the list
    // already filled.
    ScreenFixture::settle();
    return screen;
  }
  // What a new process loads: a new store of the order over the same preferences.
  std::vector<Item> storedByANewProcess() {
    HomeScreenOrderDatabase fresh(m_store);
    return waitForTask(fresh.load());
  }

  // The directory comes first because the store's path lies in it. Members are destroyed in
  // reverse, so the fixture with its screens goes before the database, the store and the files.
  QTemporaryDir m_dir;
  std::shared_ptr<PreferenceStore> m_store =
      std::make_shared<PreferenceStore>(m_dir.filePath("p.sqlite"));
  std::shared_ptr<HomeScreenOrderDatabase> m_database =
      std::make_shared<HomeScreenOrderDatabase>(m_store);
  ScreenFixture m_fixture;
};

TEST_F(EditHomeOrderScreenTest, MovingTheFirstOfSixToTheEndPutsItLast) {
  EditHomeOrderScreen* screen = open(true);
  ASSERT_FALSE(screen->isLoading());
  screen->onReorder(0, 6);
  const std::vector<Item> moved = {Item::liveSessions, Item::achievements, Item::health,
                                   Item::course,       Item::cravings,     Item::community};
  EXPECT_EQ(screen->shownItems(), moved);
  // The save runs detached, so it is given time to finish before the second database reads.
  ScreenFixture::settle();
  EXPECT_EQ(storedByANewProcess(), moved);
  // The rows follow the new order, numbered from 1.
  auto* list = m_fixture.find<QListWidget>("edit_home_order_list");
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->count(), 6);
  auto* last = list->itemWidget(list->item(5))->findChild<QLabel*>("edit_home_row_community");
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->text(), "Community");
}

TEST_F(EditHomeOrderScreenTest, MovingUpUsesTheIndexAsGiven) {
  EditHomeOrderScreen* screen = open(true);
  // Moves the course card up from index 4. Its removal shifts nothing before index 1, so the
  // target needs no correction.
  screen->onReorder(4, 1);
  EXPECT_EQ(screen->shownItems(),
            (std::vector<Item>{Item::community, Item::course, Item::liveSessions,
                               Item::achievements, Item::health, Item::cravings}));
}

TEST_F(EditHomeOrderScreenTest, LiveSessionsOffLeavesThemOutAndTheNextLoadPutsThemFirst) {
  EditHomeOrderScreen* screen = open(false);
  EXPECT_EQ(screen->shownItems(),
            (std::vector<Item>{Item::community, Item::achievements, Item::health, Item::course,
                               Item::cravings}));
  // Moves cravings to the front of the five cards shown. The saved list lacks live sessions, and
  // the next load adds them at the start.
  screen->onReorder(4, 0);
  ScreenFixture::settle();
  const std::vector<Item> next = {Item::liveSessions, Item::cravings, Item::community,
                                 Item::achievements,  Item::health,   Item::course};
  EXPECT_EQ(storedByANewProcess(), next);
}

TEST_F(EditHomeOrderScreenTest, RestoreShowsTheFilteredDefaultAndSavesTheFullOne) {
  waitForTask(m_database->save({Item::cravings, Item::health}));
  EditHomeOrderScreen* screen = open(false);
  // Apart from live sessions, cards absent from the saved order are not filled in by the load.
  EXPECT_EQ(screen->shownItems(), (std::vector<Item>{Item::cravings, Item::health}));
  m_fixture.click(m_fixture.find("edit_home_restore_default_order"));
  EXPECT_EQ(screen->shownItems(),
            (std::vector<Item>{Item::community, Item::achievements, Item::health, Item::course,
                               Item::cravings}));
  EXPECT_EQ(storedByANewProcess(), HomeScreenOrderDatabase::getDefaultOrder());
}

}  // namespace
