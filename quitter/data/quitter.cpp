#include "quitter/data/quitter.h"

Quitter::Quitter(QDateTime quitDate, qint64 cigarettesPerPack, qint64 cigarettesPerDay,
                 double packPrice, std::optional<QuitterCurrency> currency)
    : m_quitDate(std::move(quitDate)),
      m_cigarettesPerPack(cigarettesPerPack),
      m_cigarettesPerDay(cigarettesPerDay),
      m_packPrice(packPrice),
      m_currency(std::move(currency)) {}

size_t qHash(const Quitter& quitter, size_t seed) {
  const size_t currency = quitter.currency() ? qHash(*quitter.currency()) : 0;
  return qHashMulti(seed, quitter.quitDate().toMSecsSinceEpoch(), quitter.cigarettesPerPack(),
                    quitter.cigarettesPerDay(), quitter.packPrice(), currency);
}
