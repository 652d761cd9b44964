#include "common/scope/layout_queries.h"

#include <QWidget>
#include <limits>

#include "common/scope/app_scope.h"

bool isLandscape(const QWidget* widget) {
  const QWidget* window = widget->window();
  return window->width() > window->height();
}

bool isRTL(const QWidget* widget) { return widget->layoutDirection() == Qt::RightToLeft; }
bool isLTR(const QWidget* widget) { return !isRTL(widget); }

Qt::Alignment AppAlignment::start(const QWidget* widget) {
  return (isRTL(widget) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

QSizeF TextScaleUtils::createScaledSize(const QWidget* widget) {
  return QSizeF(std::numeric_limits<double>::infinity(),
                56.0 * AppScope::of(widget)->textScaleFactor());
}
