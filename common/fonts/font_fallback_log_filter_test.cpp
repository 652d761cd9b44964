#include "common/fonts/font_fallback_log_filter.h"

#include <gtest/gtest.h>

#include <QLoggingCategory>

#include "testing/log_capture.h"

namespace {

Q_LOGGING_CATEGORY(lcFilterTest, "velmora.filter_test")

TEST(FontFallbackLogFilterTest, DropsOnlyTheFallbackLineAndPassesTheRestOn) {
  const LogCapture log;
  {
    const FontFallbackLogFilter filter;
    qWarning("  OpenType support missing for \"Noto Sans\", script 12");
    qWarning("OpenType support missing for \"Noto Sans Thai\", script 32");
    qWarning("Could not load the font :/x.ttf");
    qCWarning(lcFilterTest) << "OpenType support missing for a category of ours";
    qDebug("  OpenType support missing for \"Noto Sans\", script 12");
  }
  qWarning("  OpenType support missing for \"Noto Sans\", script 11");
  EXPECT_EQ(log.lines(),
            (QStringList{"Could not load the font :/x.ttf",
                         "OpenType support missing for a category of ours",
                         "  OpenType support missing for \"Noto Sans\", script 12",
                         "  OpenType support missing for \"Noto Sans\", script 11"}))
      << "a debug line and lines after the filter ended are kept";
}

}  // namespace
