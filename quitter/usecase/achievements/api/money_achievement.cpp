#include "quitter/usecase/achievements/api/money_achievement.h"

#include <cmath>
#include <utility>

#include "quitter/data/quitter.h"

MoneyAchievement::MoneyAchievement(double target, std::optional<QString> customId, bool isCustom)
    : m_target(target),
      m_customId(std::move(customId)),
      m_isCustom(isCustom),
      m_id(m_customId ? *m_customId
                      : "ach_money_" + QString::number(static_cast<qint64>(std::ceil(target)))) {}

double MoneyAchievement::getComputedTarget(const Quitter& quitter) const {
  return m_target * static_cast<double>(currencyMultiplier(quitter));
}

qint64 MoneyAchievement::currencyMultiplier(const Quitter& quitter) const {
  if (m_isCustom) return 1;
  const double price = quitter.packPrice();
  // Beyond 64-bit integers the price has no whole-number text to count.
  if (!std::isfinite(price) || std::abs(price) >= 9.2e18) return 1;
  const int characters = QString::number(static_cast<qint64>(price)).size();
  qint64 multiplier = 1;
  for (int i = 1; i < characters; ++i) multiplier *= 10;
  return multiplier;
}
