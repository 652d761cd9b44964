/*
 * Compares the Brazilian catalogue with the Portuguese one: some keys must answer alike, others
 * must have a Brazilian text. The fixture therefore holds both catalogues. Literal texts back up
 * the comparisons, and the last test checks through the lookup which regions receive which
 * catalogue.
 */
#include <gtest/gtest.h>

#include "common/generated/app_localizations.h"
#include "common/generated/app_localizations_pt.h"

namespace {

class BrazilianPortugueseMessagesTest : public testing::Test {
 protected:
  AppLocalizationsPt pt;
  AppLocalizationsPtBr br;
};

TEST_F(BrazilianPortugueseMessagesTest, KeysWithoutABrazilianTextAnswerAsPortuguese) {
  for (const auto getter :
       {&AppLocalizations::global_delete, &AppLocalizations::global_share,
        &AppLocalizations::preferences, &AppLocalizations::mainscreen_help,
        &AppLocalizations::health_source_nhs, &AppLocalizations::get_a_copy_of_your_velmora_data}) {
    EXPECT_EQ((br.*getter)(), (pt.*getter)());
  }
  // Equality alone would pass if both catalogues changed together, so a literal pins the shared
  // text too.
  EXPECT_EQ(br.global_delete(), "Excluir");
  // Covers 1 and 5, one count for each plural form.
  for (const qint64 count : {1, 5}) {
    EXPECT_EQ(br.time_minute(count), pt.time_minute(count));
  }
  EXPECT_EQ(br.time_minute(5), "5 minutos");
  EXPECT_EQ(br.time_ago_years_simple(2), "2a");
}

TEST_F(BrazilianPortugueseMessagesTest, KeysWithABrazilianTextAnswerWithIt) {
  // The messages are evaluated while the table is built, which lets calls with different
  // parameters share one loop.
  const std::pair<QString, QString> cases[] = {
      {br.save(), "Salvar"},
      {br.community_section_title_chat(), "Chat"},
      {br.dictionary_hint_title(), "Você sabia?"},
      {br.day(1), "dia"},
      {br.day(3), "dias"},
      {br.health_countdown_day(3), "Dias"},
      {br.ssb_success_body("0800 123"),
       "A StopBewust vai ligar para você em até três dias úteis do número *0800 123*"},
      {br.social_media_achievement_money("#tags", "R$ 300", "@velmora"),
       "💰 Economizei R$ 300 ao parar de fumar com o apoio do @velmora 💸 #tags"},
  };
  for (const auto& [actual, expected] : cases) {
    EXPECT_EQ(actual, expected);
  }
  EXPECT_NE(br.save(), pt.save());
  // The Brazilian word is "dia" in lower case, so a difference in capitals alone satisfies this
  // check.
  EXPECT_NE(br.day(1), pt.day(1));
}

TEST_F(BrazilianPortugueseMessagesTest, ChoosesFormsWithThePortugueseRules) {
  EXPECT_EQ(br.localeName(), "pt_BR");
  // Portuguese rules put 0 with 1 in the one form, hence "dia" and not "dias".
  EXPECT_EQ(br.time_day(0), "0 dia");
  EXPECT_EQ(br.health_countdown_day(1), "Dia");
  EXPECT_EQ(br.social_media_achievement_cigarettes(1500, "#tags", "@velmora"),
            "Desbloqueei uma conquista no @velmora! 🚭 Consegui evitar 1.500 cigarros 💪 #tags");
}

TEST_F(BrazilianPortugueseMessagesTest, LookupGivesBrazilOnlyItsOwnCatalogue) {
  EXPECT_EQ(lookupAppLocalizations({"pt", "", "BR"})->save(), "Salvar");
  EXPECT_EQ(lookupAppLocalizations({"pt", "", "PT"})->save(), pt.save());
  // A region without a catalogue of its own falls back to plain Portuguese, not to the Brazilian
  // texts.
  EXPECT_EQ(lookupAppLocalizations({"pt", "", "AO"})->localeName(), "pt");
}

}  // namespace
