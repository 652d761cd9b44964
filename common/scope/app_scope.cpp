#include "common/scope/app_scope.h"

#include <QCoreApplication>
#include <QPointer>

#include "platform/service_registry.h"

namespace {
// The first scope made (the app's root), and the one made for widgets built before any; kept in
// the registry, so a reset (as between tests) forgets both.
struct GlobalScope {
  QPointer<AppScope> scope;
  QPointer<AppScope> fallback;
  GlobalScope() = default;
  GlobalScope(const GlobalScope&) = delete;
  GlobalScope& operator=(const GlobalScope&) = delete;
  // A widget cannot outlive the application: after it, the fallback is left to the process.
  ~GlobalScope() {
    if (QCoreApplication::instance()) delete fallback.data();
  }
};

GlobalScope& globalScope() { return *ServiceRegistry::instance().getOrRegister<GlobalScope>(); }
}  // namespace

AppScope::AppScope(QWidget* parent) : QWidget(parent) {
  if (auto& global = globalScope().scope; !global) global = this;
}

AppScope::~AppScope() = default;

AppScope* AppScope::global() {
  GlobalScope& global = globalScope();
  if (!global.scope) {
    // Widgets built before the app's window still find a scope.
    if (!global.fallback) global.fallback = new AppScope();
    global.scope = global.fallback;
  }
  return global.scope;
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
  const bool another = localizations != m_localizations;
  m_localizations = localizations;
  if (another) emit localizationsChanged();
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

#include "moc_app_scope.cpp"
