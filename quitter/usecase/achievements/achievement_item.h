#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "quitter/data/quitter.h"

class Achievement;
class AchievementRemainingTimesDatabase;
class CircularPercentIndicator;
class GrayscaleColorFiltered;
class QLabel;
class ThemedTextLabel;

// An achievement's tile: its drawing (grey while locked) with a badge in the top end corner
// (the complete mark, or a ring of the way covered), its title and description. Reads the
// remaining time the list stores and redraws when it changes.
class AchievementItem : public QWidget {
  Q_OBJECT
 public:
  // The ring of a locked achievement never shows it nearly done.
  static constexpr double kMaxBadgeProgress = 0.875;

  AchievementItem(std::shared_ptr<const Achievement> achievement, Quitter quitter, bool isNext,
                  std::function<void()> onTap, QWidget* parent = nullptr);

  // The badge ring's value for an achievement's progress.
  static double badgeProgress(double progress);

  bool isLocked() const { return m_locked; }
  const std::shared_ptr<const Achievement>& achievement() const { return m_achievement; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void refresh();
  void retranslate();
  void measureOnce();

  std::shared_ptr<const Achievement> m_achievement;
  Quitter m_quitter;
  std::function<void()> m_onTap;
  std::shared_ptr<AchievementRemainingTimesDatabase> m_remainingTimes;
  bool m_locked = true;
  GrayscaleColorFiltered* m_drawing = nullptr;
  QWidget* m_completeMark = nullptr;
  CircularPercentIndicator* m_ring = nullptr;
  ThemedTextLabel* m_title = nullptr;
  QLabel* m_description = nullptr;
  QLabel* m_next = nullptr;
};
