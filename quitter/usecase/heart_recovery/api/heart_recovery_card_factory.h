#pragma once

#include <QWidget>
#include <functional>

class Quitter;

// Makes the heart-recovery card for the health list; registered by the heart recovery feature.
class HeartRecoveryCardFactory {
 public:
  using Make = std::function<QWidget*(const Quitter& quitter)>;
  explicit HeartRecoveryCardFactory(Make make) : m_make(std::move(make)) {}

  // The card, or none where the platform has no heart-rate source.
  QWidget* create(const Quitter& quitter) const { return m_make(quitter); }

 private:
  Make m_make;
};
