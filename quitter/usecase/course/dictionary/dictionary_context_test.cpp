#include "quitter/usecase/course/dictionary/dictionary_context.h"

#include <gtest/gtest.h>

TEST(DictionaryContextTest, SentenceAroundTheFirstOccurrence) {
  struct Case {
    const char* fullText;
    const char* word;
    const char* sentence;
  };
  const Case cases[] = {
      {"Smoking is a habit. Cravings pass quickly! Breathe slowly.", "cravings",
       "Cravings pass quickly!"},
      {"Is it hard? Yes, at first", "first", "Yes, at first"},
      {"Title\nA craving rises and falls. ", "craving", "A craving rises and falls."},
      // The earlier sentence wins when the word stands twice.
      {"Water helps. Drink water slowly. ", "WATER", "Water helps."},
      // A word only inside a later list item still finds its sentence.
      {"Heading Paragraph one. Delay the urge. Deep breathing helps. ", "breathing",
       "Deep breathing helps."},
      // Not found: the whole text.
      {" Nothing here. ", "absent", " Nothing here. "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DictionaryContext::sentence(c.fullText, c.word), c.sentence) << c.word;
  }
}
