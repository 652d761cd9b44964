#include "quitter/infrastructure/locale_iteration.h"

#include <QWidget>

LocaleIteration* LocaleIteration::of(const QWidget* widget) {
  for (const QWidget* w = widget; w; w = w->parentWidget()) {
    if (auto* iteration = dynamic_cast<const LocaleIteration*>(w)) {
      return const_cast<LocaleIteration*>(iteration);
    }
  }
  return nullptr;
}
