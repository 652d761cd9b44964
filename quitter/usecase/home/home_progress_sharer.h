#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>

#include "quitter/data/quitter.h"
#include "quitter/share/widget_sharer.h"
#include "quitter/usecase/stats/api/quit_stats.h"

// Shares the progress picture of the home screen with its text. A nearly full disk shows its
// error and shares nothing; a screen gone meanwhile shares nothing either.
class HomeProgressSharer {
 public:
  explicit HomeProgressSharer(QWidget* context);

  QCoro::Task<> share(Quitter quitter, QuitStats stats, QString text);

 private:
  QPointer<QWidget> m_context;
  WidgetSharer m_sharer;
};
