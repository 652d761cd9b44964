/*
 * Turns a fixed list of localised tips into a schedule counted from the quit date. A tip's place
 * in the list is its only link to a release moment, so order matters. The shorter overload takes
 * the date from the current quitter and hands over to the other.
 */
#include "quitter/usecase/cravings/tips/tip_of_the_day_database.h"

#include <chrono>

#include "common/generated/app_localizations.h"
#include "quitter/data/current_quitter.h"
#include "quitter/data/quitter.h"

namespace {

// Takes its own copy of the text, because remove edits the string in place.
QString tipGroupTitle(QString group) {
  return group.remove(QLatin1Char('!')).remove(QChar(0x00A1));
}

// Five group titles serve thirteen tips. Inserting or moving an entry shifts the release of those
// after it. Each identifier must match the name of an SVG file, since the illustration's path is
// built from it.
QList<Tip> allTips(const AppLocalizations& t) {
  const QString talk = tipGroupTitle(t.tip_talk_to_someone_group());
  const QString relax = tipGroupTitle(t.tip_try_to_relax_group());
  const QString active = tipGroupTitle(t.tip_get_active_group());
  const QString strong = tipGroupTitle(t.tip_stay_strong_group());
  const QString busy = tipGroupTitle(t.tip_keep_mind_busy_group());
  return {
      {talk, t.tip_talk_to_someone_join_velmora_community(), "join_velmora_community"},
      {relax, t.tip_try_to_relax_chewing_carrots(), "chewing_carrots"},
      {active, t.tip_get_active_go_for_a_walk(), "go_for_a_walk"},
      {strong, t.tip_stay_strong_remember_reasons(), "remember_reasons"},
      {relax, t.tip_try_to_relax_take_warm_bath(), "take_warm_bath"},
      {busy, t.tip_keep_mind_busy_read_a_book(), "read_a_book"},
      {talk, t.tip_talk_to_someone_call_a_friend(), "call_a_friend"},
      {strong, t.tip_stay_strong_reward_yourself(), "reward_yourself"},
      {active, t.tip_get_active_squeeze_balls(), "squeeze_balls"},
      {strong, t.tip_stay_strong_think_of_health_benefits(), "think_of_health_benefits"},
      {busy, t.tip_keep_mind_busy_celebrate_milestones(), "celebrate_milestones"},
      {talk, t.tip_talk_to_someone_speak_with_sympathetic_person(),
       "speak_with_sympathetic_person"},
      {strong, t.tip_stay_strong_avoid_situations_associated_with_smoking(),
       "avoid_situations_associated_with_smoking"},
  };
}

}  // namespace

QList<TipOfTheDay> TipOfTheDayDatabase::getTipsOfTheDay(const AppLocalizations& texts,
                                                        const QDateTime& quitDate) {
  QList<TipOfTheDay> tips;
  // The first tip is released at the quit moment itself, the thirteenth 12 × 86,400 = 1,036,800
  // seconds later.
  qint64 day = 0;
  // The temporary list lives until the loop ends and nobody else uses it, so its tips can be moved
  // out.
  for (Tip& tip : allTips(texts)) {
    // Whole 24-hour steps, not calendar days: a daylight-saving change can shift the day.
    tips.append({std::move(tip), quitDate.addSecs(day * 24 * 60 * 60)});
    ++day;
  }
  return tips;
}

QList<TipOfTheDay> TipOfTheDayDatabase::getTipsOfTheDay(const AppLocalizations& texts) {
  const std::optional<Quitter>& quitter = currentQuitter();
  if (!quitter) return {};
  return getTipsOfTheDay(texts, quitter->quitDate());
}
