#pragma once

#include <QWidget>
#include <array>

class QGridLayout;
class QuitStatsChangeNotifier;
class ThemedTextLabel;

// The four headline figures: days quit, cigarettes avoided, money saved and time won back.
// Side by side when every label fits a quarter of the width, else one under the other.
class OverallProgress : public QWidget {
  Q_OBJECT
 public:
  enum class Kind { daysFree, cigarettesAvoided, moneySaved, timeWonBack };
  static constexpr std::array<Kind, 4> kKinds = {Kind::daysFree, Kind::cigarettesAvoided,
                                                 Kind::moneySaved, Kind::timeWonBack};

  explicit OverallProgress(QuitStatsChangeNotifier* stats, QWidget* parent = nullptr);

  // Whether each label fits a quarter of `innerWidth` as shown.
  bool labelsFitColumns(int innerWidth) const;
  bool showsColumns() const { return m_columns; }
  QString valueText(Kind kind) const;
  QString labelText(Kind kind) const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void refresh();
  void arrange(bool columns);
  QStringList shownLabels() const;

  QuitStatsChangeNotifier* m_stats;
  QGridLayout* m_grid;
  std::array<QWidget*, 4> m_icons{};
  std::array<ThemedTextLabel*, 4> m_values{};
  std::array<ThemedTextLabel*, 4> m_labels{};
  bool m_columns = true;
  bool m_arranged = false;
};
