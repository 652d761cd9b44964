#include "common/widget/localized_widget.h"

#include <QEvent>

#include "common/scope/app_scope.h"
#include "common/widget/app_texts.h"

LocalizedWidget::LocalizedWidget(QWidget* parent) : QWidget(parent) {}

bool LocalizedWidget::event(QEvent* event) {
  if (event->type() == QEvent::Polish || event->type() == QEvent::ParentChange) {
    disconnect(m_scopeConnection);
    m_scopeConnection = connect(AppScope::of(this), &AppScope::changed, this,
                                [this] { retranslate(appTexts(this)); });
    retranslate(appTexts(this));
  }
  return QWidget::event(event);
}

#include "moc_localized_widget.cpp"
