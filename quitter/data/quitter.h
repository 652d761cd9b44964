#pragma once

#include <QDateTime>
#include <optional>

#include "quitter/data/quitter_currency.h"

// The user's quit data: when the last cigarette was smoked, cigarettes per pack and per day
// before quitting, the price of a pack and its currency. Immutable; equal when all fields are
// equal (the quit dates as instants).
class Quitter {
 public:
  Quitter(QDateTime quitDate, qint64 cigarettesPerPack, qint64 cigarettesPerDay, double packPrice,
          std::optional<QuitterCurrency> currency);

  const QDateTime& quitDate() const { return m_quitDate; }
  qint64 cigarettesPerPack() const { return m_cigarettesPerPack; }
  qint64 cigarettesPerDay() const { return m_cigarettesPerDay; }
  double packPrice() const { return m_packPrice; }
  const std::optional<QuitterCurrency>& currency() const { return m_currency; }

  bool operator==(const Quitter& other) const = default;

 private:
  QDateTime m_quitDate;
  qint64 m_cigarettesPerPack;
  qint64 m_cigarettesPerDay;
  double m_packPrice;
  std::optional<QuitterCurrency> m_currency;
};

size_t qHash(const Quitter& quitter, size_t seed = 0);
