/*
 * Checks the complication entries, the sample templates and the single texts against one known
 * quitter and a clock that moves only when a test sets it. The fixture's controller reads the quit
 * data through a callback into the fixture, so a test can change the data or the clock and then
 * ask the same controller again. Expected texts are spelled out for the en_US locale, so a change
 * of wording, grouping or symbol placement shows up here.
 */
#include "watch_extension/interface/complication_controller.h"

#include <gtest/gtest.h>

#include "testing/virtual_clock.h"
#include "widget_extension/core/quitter_json.h"

namespace {

using Kind = ComplicationTemplate::Kind;

// 10 days before the clock, 20 a day, 20 a pack at 5: 200 cigarettes, 50 saved.
QuitFigures::Quitter complicationQuitter(std::optional<QuitFigures::Currency> currency) {
  QuitFigures::Quitter quitter;
  quitter.quitDate = "2024-12-22T12:00:00.000Z";
  quitter.cigarettesPerDay = 20;
  quitter.cigarettesPerPack = 20;
  quitter.packPrice = 5.0;
  quitter.currency = std::move(currency);
  return quitter;
}

// In the tests that use this currency the symbol stands behind the amount, as in "50 €".
const QuitFigures::Currency kComplicationEuro{"Euro", "Euros", "€", false, true};

class ComplicationControllerTest : public ::testing::Test {
 protected:
  ComplicationController controller() {
    // The callback captures the fixture and returns a copy of m_stored at each call, so later
    // changes to m_stored reach a controller already built. The controller must not outlive the
    // fixture.
    return ComplicationController({[this] { return m_stored; }, m_clock, QLocale("en_US")});
  }

  // Noon UTC, the same time of day as the quit date, so exactly 10 whole days lie between the two.
  std::shared_ptr<VirtualClock> m_clock =
      std::make_shared<VirtualClock>(QDateTime(QDate(2025, 1, 1), QTime(12, 0), Qt::UTC));
  std::optional<QuitFigures::Quitter> m_stored = complicationQuitter(kComplicationEuro);
};

TEST_F(ComplicationControllerTest, EachFamilyOfTheTableHasItsTemplateWithTheFigures) {
  struct Case {
    // A plain number instead of the enumeration, so that the table can also hold 5, which no
    // family has.
    int family;
    std::optional<ComplicationTemplate> expected;
  };
  // Families 0 to 4, 6 and 7 have templates; 5 is no family, and 8 to 12, the graphic ones, give
  // neither an entry nor a sample.
  const QList<Case> cases = {
      {0, ComplicationTemplate{Kind::modularSmallStackText, {{"200"}, {"CIG"}}, {}}},
      {1, ComplicationTemplate{Kind::modularLargeColumns,
                               {{"200", "CIG"}, {"50 €", "saved"}, {"10", "Free"}}, {}}},
      {2, ComplicationTemplate{Kind::utilitarianSmallSquare, {}, "Complication/Utilitarian"}},
      {3, ComplicationTemplate{Kind::utilitarianLargeFlat, {{"200 CIG"}}, {}}},
      {4, ComplicationTemplate{Kind::circularSmallStackText, {{"200"}, {"CIG"}}, {}}},
      {5, std::nullopt},
      {6, ComplicationTemplate{Kind::utilitarianSmallFlat, {{"200 CIG"}}, {}}},
      {7, ComplicationTemplate{Kind::extraLargeStackText, {{"200"}, {"CIG"}}, {}}},
      {8, std::nullopt},
      {9, std::nullopt},
      {10, std::nullopt},
      {11, std::nullopt},
      {12, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.family);
    // The enumeration's underlying type is int, so casting 5 is well defined although no
    // enumerator has that value.
    const auto family = static_cast<ComplicationFamily>(c.family);
    const std::optional<ComplicationTimelineEntry> entry =
        controller().getCurrentTimelineEntry(family);
    // Must stop the test on a mismatch: below, both optionals are read as though they were either
    // both filled or both empty.
    ASSERT_EQ(entry.has_value(), c.expected.has_value());
    if (!entry) {
      EXPECT_FALSE(controller().getLocalizableSampleTemplate(family)) << "no sample either";
      continue;
    }
    EXPECT_EQ(entry->complicationTemplate, *c.expected);
    EXPECT_EQ(entry->date, m_clock->now());
  }
}

TEST_F(ComplicationControllerTest, WithoutStoredDataEveryFigureIsDotsBesideTheFixedTexts) {
  // Two ways to have no figures: nothing stored at all, and a stored quitter whose quit date does
  // not parse. Both must look the same on the watch face.
  for (const std::optional<QuitFigures::Quitter>& stored :
       {std::optional<QuitFigures::Quitter>(),
        std::optional(QuitFigures::Quitter{"yesterday", 20, 20, 5.0, std::nullopt})}) {
    m_stored = stored;
    const ComplicationController complications = controller();
    EXPECT_EQ(complications.getCurrentTimelineEntry(ComplicationFamily::modularSmall)
                  ->complicationTemplate.rows,
              (QList<QStringList>{{"..."}, {"CIG"}}));
    EXPECT_EQ(complications.getCurrentTimelineEntry(ComplicationFamily::utilitarianLarge)
                  ->complicationTemplate.rows,
              (QList<QStringList>{{"... CIG"}}));
    // The money cell is dots alone, with no currency symbol beside them.
    EXPECT_EQ(complications.getCurrentTimelineEntry(ComplicationFamily::modularLarge)
                  ->complicationTemplate.rows,
              (QList<QStringList>{{"...", "CIG"}, {"...", "saved"}, {"...", "Free"}}));
  }
}

TEST_F(ComplicationControllerTest, TheSampleSwapsTheLargeModularColumnsOnly) {
  const ComplicationController complications = controller();
  EXPECT_EQ(complications.getLocalizableSampleTemplate(ComplicationFamily::modularLarge)->rows,
            (QList<QStringList>{{"CIG", "200"}, {"saved", "50 €"}, {"Free", "10"}}));
  // These are the families with a template other than the large modular one; their sample must
  // equal the current entry's template.
  for (const auto family :
       {ComplicationFamily::modularSmall, ComplicationFamily::utilitarianSmall,
        ComplicationFamily::utilitarianLarge, ComplicationFamily::circularSmall,
        ComplicationFamily::utilitarianSmallFlat, ComplicationFamily::extraLarge}) {
    // An empty optional never equals a template, so this also fails if a family lost its sample.
    EXPECT_EQ(complications.getLocalizableSampleTemplate(family),
              complications.getCurrentTimelineEntry(family)->complicationTemplate);
  }
  // Emptying the stored data must turn the sample's figures into dots, while the swapped columns
  // stay.
  m_stored.reset();
  EXPECT_EQ(controller().getLocalizableSampleTemplate(ComplicationFamily::modularLarge)->rows,
            (QList<QStringList>{{"CIG", "..."}, {"saved", "..."}, {"Free", "..."}}))
      << "from the stored data, not fixed samples";
}

TEST_F(ComplicationControllerTest, FiguresFollowTheStoredDataAtEachRequest) {
  // One controller serves the whole test, so each changed answer comes from the data or the clock
  // and not from a new object.
  const ComplicationController complications = controller();
  // A quit date ahead: nothing yet, the symbol still placed.
  m_stored->quitDate = "2025-02-01T00:00:00.000Z";
  // The quit date is a month ahead of the clock; the figures stop at 0 and do not turn negative.
  EXPECT_EQ(complications.complicationCigarettesText(), "0");
  EXPECT_EQ(complications.complicationMoneyText(), "0 €");
  EXPECT_EQ(complications.complicationDaysText(), "0");
  // Without a currency the amount stands alone.
  m_stored = complicationQuitter(std::nullopt);
  EXPECT_EQ(complications.complicationMoneyText(), "50");
  // Figures grow with the clock; grouping follows the locale.
  m_clock->setNow(m_clock->now().addDays(990));
  // 10 days plus 990 make 1,000 days, and 1,000 times 20 a day makes 20,000 cigarettes; en_US
  // groups both with a comma.
  EXPECT_EQ(complications.complicationCigarettesText(), "20,000");
  EXPECT_EQ(complications.complicationDaysText(), "1,000");
}

TEST_F(ComplicationControllerTest, NoEntriesAreGivenAfterADate) {
  // The list stays empty even though the limit would allow ten entries.
  EXPECT_TRUE(controller()
                  .getTimelineEntries(ComplicationFamily::modularSmall, m_clock->now(), 10)
                  .isEmpty());
}

}  // namespace
