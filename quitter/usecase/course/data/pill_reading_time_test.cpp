/*
 * Checks the word count over nested blocks and the steps from words to minutes to dwell seconds,
 * then joins counting and rounding on one 1000-word text.
 */
#include "quitter/usecase/course/data/pill_reading_time.h"

#include <gtest/gtest.h>

namespace {

// Single spaces between the words make the whitespace split give back exactly `count`.
QString wordsOfLength(int count) {
  QStringList words;
  for (int i = 0; i < count; ++i) words.append(QStringLiteral("word"));
  return words.join(' ');
}

}  // namespace

TEST(PillReadingTimeTest, CountsWordsOfBlocksAndListItems) {
  const QList<ContentBlock> blocks{
      {ContentBlockType::heading3, "Two words", std::nullopt},
      {ContentBlockType::paragraph, "  three\nseparate\t words  ", std::nullopt},
      {ContentBlockType::list,
       "",
       QList<ListItem>{{{{ContentBlockType::paragraph, "one", std::nullopt},
                         {ContentBlockType::blockquote, "and two", std::nullopt}},
                        0},
                       {{}, 0}}},
      {ContentBlockType::divider, "", std::nullopt},
      {ContentBlockType::scale, "0|10", std::nullopt},
  };
  // The terms are the heading, the paragraph, the first item's two blocks and the scale, whose
  // "0|10" has no whitespace and is one word. The divider and the empty item add nothing.
  EXPECT_EQ(PillReadingTime::words(blocks), 2 + 3 + 1 + 2 + 1);
}

TEST(PillReadingTimeTest, MinutesAndDwellSeconds) {
  struct Case {
    int words;
    int minutes;
    int dwellSeconds;
  };
  // 10,000,000 words come to 50,000 minutes before the cap, so the dwell time ends at 9999 * 30 =
  // 299,970 seconds.
  const Case cases[] = {
      {0, 1, 30}, {1, 1, 30}, {200, 1, 30}, {201, 2, 60}, {1000, 5, 150}, {10'000'000, 9999, 299970},
  };
  for (const Case& c : cases) {
    const int minutes = PillReadingTime::minutes(c.words);
    EXPECT_EQ(minutes, c.minutes) << c.words;
    EXPECT_EQ(PillReadingTime::dwellSeconds(minutes), c.dwellSeconds) << c.words;
  }
  const QList<ContentBlock> thousand{{ContentBlockType::paragraph, wordsOfLength(1000), std::nullopt}};
  EXPECT_EQ(PillReadingTime::minutes(PillReadingTime::words(thousand)), 5);
}
