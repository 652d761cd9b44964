#include "common/utils/double_text.h"

#include <gtest/gtest.h>

#include <limits>

#include "testing/qt_printers.h"

namespace {

TEST(DoubleTextTest, ShortestDigitsWithAWholeValueMarked) {
  const std::pair<double, const char*> cases[] = {
      {5.0, "5.0"},
      {4.5, "4.5"},
      {12.5, "12.5"},
      {250000.0, "250000.0"},
      {0.1, "0.1"},
      {0.1 + 0.2, "0.30000000000000004"},
      {1.0 / 3.0, "0.3333333333333333"},
      {-3.2, "-3.2"},
      {0.0, "0.0"},
      {-0.0, "-0.0"},
      {123456789012345680000.0, "123456789012345680000.0"},
      {1e21, "1e+21"},
      {1.5e300, "1.5e+300"},
      {0.000001, "0.000001"},
      {0.0000015, "0.0000015"},
      {1e-7, "1e-7"},
      {-1.25e-7, "-1.25e-7"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN"},
      {std::numeric_limits<double>::infinity(), "Infinity"},
      {-std::numeric_limits<double>::infinity(), "-Infinity"},
  };
  for (const auto& [value, expected] : cases) {
    EXPECT_EQ(doubleToShortestText(value), QString(expected));
  }
}

TEST(DoubleTextTest, TheTextReadsBackAsTheSameValue) {
  for (double value : {0.1, 2.675, 1234.567, 9007199254740993.0, 5e-324, 1.7976931348623157e308}) {
    EXPECT_EQ(doubleToShortestText(value).toDouble(), value) << value;
  }
}

}  // namespace
