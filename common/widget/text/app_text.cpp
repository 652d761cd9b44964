/*
 * Turns a theme-dependent style into a label's font and palette. The style function is asked again
 * on each applyStyle(), which merges its answer over the theme's body style; construction, a new
 * style, a scope change, reparenting and polishing all lead there.
 */
#include "common/widget/text/app_text.h"

#include <QApplication>
#include <QEvent>
#include <QFont>

#include "common/theme/app_theme_data.h"
#include "common/widget/app_scope.h"

AppText::AppText(const QString& text, StyleOf style, QWidget* parent)
    : QLabel(text, parent), m_style(std::move(style)) {
  applyStyle();
}

void AppText::setStyle(StyleOf style) {
  m_style = std::move(style);
  applyStyle();
}

AppTextStyle AppText::resolve(const QWidget* widget, const AppTextStyle& style) {
  return AppThemeData::of(widget).textTheme.bodyMedium.merge(style);
}

QFont AppText::fontOf(const QWidget* widget, const AppTextStyle& style) {
  return resolve(widget, style).font(QApplication::font(), AppScope::of(widget)->textScaleFactor());
}

AppTextStyle AppText::resolvedStyle() const {
  return resolve(this, m_style ? m_style(this) : AppTextStyle{});
}

void AppText::applyStyle() {
  // Passed on unmerged, since fontOf() and resolve() each merge it over the body style.
  const AppTextStyle style = m_style ? m_style(this) : AppTextStyle{};
  setFont(fontOf(this, style));
  QPalette p = palette();
  const QColor color = resolve(this, style).color.value_or(QColor(Qt::black));
  p.setColor(QPalette::WindowText, color);
  p.setColor(QPalette::Text, color);
  setPalette(p);
}

bool AppText::event(QEvent* event) {
  const bool handled = QLabel::event(event);
  if (event->type() == QEvent::ParentChange || event->type() == QEvent::Polish) {
    // The scope may differ at the new place; listen to the one that applies now.
    disconnect(m_scopeConnection);
    // Kept so that the next move can drop it; otherwise the old scope could go on restyling this
    // label.
    m_scopeConnection = connect(AppScope::of(this), &AppScope::changed, this, &AppText::applyStyle);
    applyStyle();
  }
  return handled;
}
