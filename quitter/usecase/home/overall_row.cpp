#include "quitter/usecase/home/overall_row.h"

#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/theme/themed_text_label.h"
#include "quitter/usecase/home/home_section_style.h"
#include "quitter/usecase/home/overall_progress.h"

OverallRow::OverallRow(QuitStatsChangeNotifier* stats, QWidget* parent) : LocalizedWidget(parent) {
  setObjectName("overall_row");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(16, 16, 16, 16);
  column->setSpacing(16);
  m_title = new ThemedTextLabel(QString(), [](const QWidget* w) { return homeSectionStyle(w, 16); });
  m_title->setObjectName("overall_progress_title");
  column->addWidget(m_title);
  m_progress = new OverallProgress(stats);
  column->addWidget(m_progress);
}

void OverallRow::retranslate(const AppLocalizations& texts) {
  m_title->setText(texts.overall_progress());
}

#include "moc_overall_row.cpp"
