#include "common/scope/app_scope.h"

#include <QPointer>

namespace {
QPointer<AppScope> g_global;
}

AppScope::AppScope(QWidget* parent) : QWidget(parent) {
  if (!g_global) g_global = this;
}

AppScope::~AppScope() = default;

AppScope* AppScope::global() {
  if (!g_global) {
    // Lives for the process: widgets built before the app's window still find a scope.
    static AppScope* fallback = new AppScope();
    g_global = fallback;
  }
  return g_global;
}

AppScope* AppScope::of(const QWidget* widget) {
  for (const QWidget* w = widget; w; w = w->parentWidget()) {
    if (auto* scope = qobject_cast<AppScope*>(const_cast<QWidget*>(w))) return scope;
  }
  return global();
}

void AppScope::applyTheme(std::shared_ptr<const AppThemeData> theme, const QPalette& palette) {
  m_theme = std::move(theme);
  setPalette(palette);
  emit changed();
}

void AppScope::setLocalizations(const AppLocalizations* localizations) {
  m_localizations = localizations;
  emit changed();
}

void AppScope::setTextScaleFactor(double factor) {
  m_textScaleFactor = factor;
  emit changed();
}

void AppScope::setViewPadding(const QMargins& padding) {
  m_viewPadding = padding;
  emit changed();
}
