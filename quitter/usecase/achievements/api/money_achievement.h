#pragma once

#include <QString>
#include <optional>

#include "quitter/usecase/achievements/api/achievement.h"

class Quitter;

// Reached once the money saved reaches the target: a built-in one ("ach_money_<target>", its
// target scaled by the pack price's order of magnitude) or the user's own goal (its id, unscaled).
class MoneyAchievement : public Achievement {
 public:
  MoneyAchievement(double target, std::optional<QString> customId, bool isCustom);

  double target() const { return m_target; }
  const std::optional<QString>& customId() const { return m_customId; }
  bool isCustom() const { return m_isCustom; }
  QString id() const override { return m_id; }
  AchievementKind kind() const override { return AchievementKind::money; }

  double getComputedTarget(const Quitter& quitter) const;
  // 1 for a custom goal; else 10 to the number of digits of the whole pack price minus one
  // (9.99 → 1, 10 → 10, 1234.5 → 1000); 1 when the price is not a finite number.
  qint64 currencyMultiplier(const Quitter& quitter) const;

 private:
  double m_target;
  std::optional<QString> m_customId;
  bool m_isCustom;
  QString m_id;
};
