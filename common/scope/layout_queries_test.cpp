#include "common/scope/layout_queries.h"

#include <gtest/gtest.h>

#include <QString>

TEST(ReadingDirection, TheLayoutsUnlessTheTextHasOnlyLettersOfTheOtherDirection) {
  struct Case {
    const char* text;
    Qt::LayoutDirection layout;
    Qt::LayoutDirection read;
  };
  const Case cases[] = {
      {"Delete the message?", Qt::RightToLeft, Qt::LeftToRight},
      {"احذف الرسالة؟", Qt::RightToLeft, Qt::RightToLeft},
      {"Velmora تم الحفظ", Qt::RightToLeft, Qt::RightToLeft},
      {"3/20", Qt::RightToLeft, Qt::RightToLeft},
      {"", Qt::RightToLeft, Qt::RightToLeft},
      {"Delete the message?", Qt::LeftToRight, Qt::LeftToRight},
      {"שלום!", Qt::LeftToRight, Qt::RightToLeft},
      {"ana שלום", Qt::LeftToRight, Qt::LeftToRight},
      {"3/20", Qt::LeftToRight, Qt::LeftToRight},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(readingDirection(QString::fromUtf8(c.text), c.layout), c.read)
        << c.text << " in " << c.layout;
  }
}
