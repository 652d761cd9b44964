#include "common/utils/pretty_string.h"

#include <gtest/gtest.h>

#include "testing/qt_printers.h"

namespace {

using Case = std::pair<const char*, const char*>;

TEST(PrettyStringTest, SplitInHalfBreaksAtTheSpaceNearestTheMiddle) {
  const Case cases[] = {
      {"Money saved", "Money\nsaved"},
      {"Cigarettes", "Cigarettes"},
      {"", ""},
      // Spaces 2 before and 2 after the middle (4): the later one wins.
      {"ab cd ef", "ab cd\nef"},
      {"Time won back", "Time won\nback"},
      {"a bcdefghij", "a\nbcdefghij"},
      {"abcdefghi j", "abcdefghi\nj"},
      {"Days without smoking", "Days without\nsmoking"},
      {" leading", "\nleading"},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(PrettyString(text).splitInHalf(), QString(expected)) << text;
  }
}

TEST(PrettyStringTest, RemoveBreakingLinesFlattensTheText) {
  const Case cases[] = {
      {"Money\nsaved", "Money saved"},
      {"Money saved\n", "Money saved"},
      {"a \nb", "a b"},
      // One pass: three spaces become two.
      {"a   b", "a  b"},
      {"a\n\n\nb", "a  b"},
      {"  padded\t", "padded"},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(PrettyString(text).removeBreakingLines(), QString(expected)) << text;
  }
}

TEST(PrettyStringTest, CapitalizeUpperCasesTheFirstCharacterOnly) {
  const Case cases[] = {
      {"money saved", "Money saved"},
      {"Money", "Money"},
      {"", ""},
      {"élan vital", "Élan vital"},
      {"ßtraße", "SStraße"},
      {"1st place", "1st place"},
      {"\U0001D41Ax", "\U0001D41Ax"},
      {"\U00010428bc", "\U00010400bc"},  // Deseret: a pair of code units
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(PrettyString(QString::fromUtf8(text)).capitalize(), QString::fromUtf8(expected)) << text;
  }
}

TEST(PrettyStringTest, RemoveExclamationsMarksQuietsTheText) {
  const Case cases[] = {
      {"¡Hola!", "Hola"},
      {"Well done!!", "Well done"},
      {"No marks", "No marks"},
      {"!¡!", ""},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(PrettyStringExtension::removeExclamationsMarks(QString::fromUtf8(text)),
              QString::fromUtf8(expected))
        << text;
  }
}

}  // namespace
