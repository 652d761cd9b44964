#include "common/widget/detail_countdown/detail_footer_widget.h"

#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/widget/app_texts.h"
#include "common/widget/detail_countdown/completed_countdown_widget.h"
#include "common/widget/detail_countdown/countdown_widget.h"

DetailFooterWidget::DetailFooterWidget(std::chrono::microseconds remaining, ShareCallbacks share,
                                       QWidget* parent)
    : LocalizedWidget(parent), m_remaining(remaining), m_share(std::move(share)) {
  setObjectName("detail_footer");
  (new QVBoxLayout(this))->setContentsMargins(0, 0, 0, 0);
  rebuild(appTexts(this));
}

CountdownWidget* DetailFooterWidget::countdown() const { return m_countdown; }
CompletedCountdownWidget* DetailFooterWidget::completed() const { return m_completed; }

void DetailFooterWidget::setRemaining(std::chrono::microseconds remaining) {
  const bool wasCounting = m_remaining.count() >= 0;
  m_remaining = remaining;
  if (wasCounting && remaining.count() >= 0 && m_countdown) {
    m_countdown->setRemaining(remaining);
    return;
  }
  rebuild(appTexts(this));
}

void DetailFooterWidget::retranslate(const AppLocalizations& texts) {
  // The completed block takes its heading at construction; the countdown follows by itself.
  if (m_completed) rebuild(texts);
}

void DetailFooterWidget::rebuild(const AppLocalizations& texts) {
  if (m_countdown) m_countdown->deleteLater();
  if (m_completed) m_completed->deleteLater();
  m_countdown = nullptr;
  m_completed = nullptr;
  QWidget* shown = nullptr;
  if (m_remaining.count() >= 0) {
    shown = m_countdown = new CountdownWidget(m_remaining);
  } else {
    shown = m_completed = new CompletedCountdownWidget(texts.countdown_you_did_it(),
                                                       texts.notification_health_title(), m_share);
  }
  layout()->addWidget(shown);
}

#include "moc_detail_footer_widget.cpp"
