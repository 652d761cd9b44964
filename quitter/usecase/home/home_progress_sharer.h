#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>

#include "quitter/data/quitter.h"
#include "quitter/usecase/stats/api/quit_stats.h"

class WidgetSharer;

// Shares the progress picture of the home screen with its text. A nearly full disk shows its
// error and shares nothing; a screen gone meanwhile shares nothing either.
class HomeProgressSharer {
 public:
  HomeProgressSharer(QWidget* context, std::shared_ptr<WidgetSharer> sharer);

  QCoro::Task<> share(Quitter quitter, QuitStats stats, QString text);

 private:
  QPointer<QWidget> m_context;
  std::shared_ptr<WidgetSharer> m_sharer;
};
