#include "widget_extension/core/quit_figures_resources.h"

#include <QtGlobal>

// Outside any namespace, as the resource initialiser requires.
static void initQuitFiguresResource() { Q_INIT_RESOURCE(quit_figures_resources); }

void QuitFigures::initQuitFiguresResources() {
  static const bool done = (initQuitFiguresResource(), true);
  (void)done;
}
