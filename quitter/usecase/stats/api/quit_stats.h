#pragma once

#include <QDateTime>
#include <chrono>

// The quit figures at one instant. Never clamped: all four are negative while the quit date lies
// ahead of `now`. Two values are equal when their four figures are; `now` takes no part.
class QuitStats {
 public:
  QuitStats(double notSmokedCigarettes, double savedMoney,
            std::chrono::microseconds timeSinceLastCigarette, std::chrono::milliseconds timeWonBack,
            QDateTime now);

  double notSmokedCigarettes() const { return m_notSmokedCigarettes; }
  double savedMoney() const { return m_savedMoney; }
  std::chrono::microseconds timeSinceLastCigarette() const { return m_timeSinceLastCigarette; }
  std::chrono::milliseconds timeWonBack() const { return m_timeWonBack; }
  const QDateTime& now() const { return m_now; }

  bool operator==(const QuitStats& other) const;

 private:
  double m_notSmokedCigarettes;
  double m_savedMoney;
  std::chrono::microseconds m_timeSinceLastCigarette;
  std::chrono::milliseconds m_timeWonBack;
  QDateTime m_now;
};
