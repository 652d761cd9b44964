/*
 * Runs the nick list against a real preference store in a temporary folder: a stored list is
 * loaded, grown by a batch of messages, and read back by a second instance. A separate suite
 * checks the generated local ids for alphabet, length and repeats.
 */
#include "quitter/usecase/community/nick_suggestion_database.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/preference_store.h"
#include "quitter/usecase/community/local_id_generator.h"
#include "testing/qt_printers.h"
#include "testing/wait_for_task.h"

namespace {

ApiChatMessage writtenBy(const QString& nick) {
  ApiChatMessage message;
  message.nick = nick;
  return message;
}

TEST(NickSuggestionDatabaseTest, GrowsWithEveryWriterAndSurvivesARestart) {
  QTemporaryDir dir;
  auto store = std::make_shared<PreferenceStore>(dir.filePath("p.sqlite"));
  // Stored entries carry the "@", while the authors below come without it; the list must be in
  // place before init() reads it.
  waitForTask(store->setStringList(NickSuggestionDatabase::kKey, {"@Lime"}));
  const auto nicks = std::make_shared<NickSuggestionDatabase>(store);
  waitForTask(nicks->init());
  // "Lime" is known and "linden" comes twice, so four messages add two nicks.
  waitForTask(nicks->addNicksForMessages(
      {writtenBy("linden"), writtenBy("Lime"), writtenBy("otter"), writtenBy("linden")}));
  // In code-unit order "L" (76) comes before "l" (108), so "@Lime" leads.
  EXPECT_EQ(nicks->getSuggestions("@li"), (QStringList{"@Lime", "@linden"}));
  EXPECT_EQ(nicks->getSuggestions("@LI"), (QStringList{"@Lime", "@linden"}));
  EXPECT_TRUE(nicks->getSuggestions("@x").isEmpty());

  NickSuggestionDatabase restarted(store);
  waitForTask(restarted.init());
  EXPECT_EQ(restarted.getSuggestions("@"), (QStringList{"@Lime", "@linden", "@otter"}));
}

TEST(LocalIdGeneratorTest, DrawsSixteenCharactersOfItsAlphabet) {
  EXPECT_EQ(LocalIdGenerator::alphabet().size(), 75);
  QSet<QString> ids;
  for (int i = 0; i < 200; ++i) {
    const QString id = LocalIdGenerator::generate();
    ASSERT_EQ(id.size(), 16);
    for (const QChar c : id) ASSERT_TRUE(LocalIdGenerator::alphabet().contains(c)) << id.toStdString();
    ids.insert(id);
  }
  // The set drops duplicates, so 200 entries mean no id was drawn twice.
  EXPECT_EQ(ids.size(), 200);
  EXPECT_EQ(LocalIdGenerator::generate(LocalIdGenerator::kPollTokenLength).size(), 5);
}

}  // namespace
