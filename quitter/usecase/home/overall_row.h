#pragma once

#include "common/widget/localized_widget.h"

class OverallProgress;
class QuitStatsChangeNotifier;
class ThemedTextLabel;

// The overall-progress card's content: its title over the four headline figures.
class OverallRow : public LocalizedWidget {
  Q_OBJECT
 public:
  explicit OverallRow(QuitStatsChangeNotifier* stats, QWidget* parent = nullptr);

  OverallProgress* progress() const { return m_progress; }

 protected:
  void retranslate(const AppLocalizations& texts) override;

 private:
  ThemedTextLabel* m_title;
  OverallProgress* m_progress;
};
