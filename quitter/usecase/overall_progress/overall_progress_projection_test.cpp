/*
 * Checks the projections of one fixed quitter, as formatted cigarette counts and as raw money.
 */
#include "quitter/usecase/overall_progress/overall_progress_projection.h"

#include <gtest/gtest.h>

#include "quitter/usecase/stats/api/quit_stats_view_model_mapper.h"
#include "testing/common/app_language_test.h"

namespace {

using OverallProgressProjectionTest = AppLanguageTest;

TEST_F(OverallProgressProjectionTest, TwentyADayProjectsOverADayWeekMonthAndYear) {
  const Quitter quitter(QDateTime(QDate(2024, 3, 10), QTime(8, 30), Qt::UTC), 20, 20, 5.0,
                        std::nullopt);
  const std::array<QuitStats, 4> projections = OverallProgressProjection::project(quitter);
  // A month of 2,629,200 s is about 30.43 days, so twenty a day give 608.6, expected as 608; a
  // year gives 7,303.3, expected as 7,303.
  const char* cigarettes[] = {"20", "140", "608", "7,303"};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(QuitStatsViewModelMapper(quitter, projections[i]).formatNotSmokedCigarettes(),
              cigarettes[i])
        << i;
  }
  EXPECT_DOUBLE_EQ(projections[0].savedMoney(), 5.0);
  EXPECT_DOUBLE_EQ(projections[1].savedMoney(), 35.0);
}

}  // namespace
