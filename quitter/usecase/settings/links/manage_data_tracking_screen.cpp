/*
 * Shows a progress indicator while the consent manager is asked whether a form exists, then
 * replaces it with either an explanation and a button or an empty page. The constructor builds the
 * page and starts load(), which passes the answer to showLoaded(); that runs once and swaps the
 * content inside the same layout.
 */
#include "quitter/usecase/settings/links/manage_data_tracking_screen.h"

#include <QPointer>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/app_texts.h"
#include "common/widget/button/app_text_button.h"
#include "common/widget/circular_progress_indicator.h"
#include "common/widget/layout/app_max_width_container.h"
#include "common/widget/layout/app_scroll_area.h"
#include "common/widget/scaffold/app_scaffold.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "quitter/usecase/ads/api/ads_consent_manager.h"

ManageDataTrackingScreen::ManageDataTrackingScreen(QWidget* parent)
    : QWidget(parent), m_body(nullptr), m_progress(new CircularProgressIndicator) {
  auto* body = new QWidget;
  m_body = new QVBoxLayout(body);
  m_body->setContentsMargins(0, 0, 0, 0);
  m_body->addWidget(m_progress, 0, Qt::AlignCenter);

  AppScaffold::Options options;
  options.title = appTexts(this).preferences_manage_data_tracking();
  options.body = body;
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  page->addWidget(new AppScaffold(options));
  // Comes last because load() starts running at once: if the answer is ready without a wait,
  // showLoaded() already needs m_body and m_progress.
  runDetached(load(), "Asking whether the consent form is available");
}

QCoro::Task<> ManageDataTrackingScreen::load() {
  // The screen may be closed during the wait; the guarded pointer then turns null and no member is
  // touched.
  const QPointer<ManageDataTrackingScreen> self(this);
  const bool available = co_await getIt<AdsConsentManager>()->isConsentFormAvailable();
  if (self) showLoaded(available);
}

void ManageDataTrackingScreen::showLoaded(bool consentFormAvailable) {
  m_loading = false;
  // Deleting the widget also takes it out of m_body, which leaves the room to the content added
  // below.
  delete m_progress;
  m_progress = nullptr;
  auto* column = new QWidget;
  auto* content = new QVBoxLayout(column);
  content->setContentsMargins(16, 16, 16, 16);
  content->setSpacing(0);
  if (consentFormAvailable) {
    const AppLocalizations& texts = appTexts(this);
    auto* explanation = new ThemedTextLabel(
        texts.data_tracking_ads_consent_explanation(),
        [](const QWidget* w) { return AppThemeData::of(w).textTheme.bodyMedium; });
    explanation->setObjectName("data_tracking_explanation");
    explanation->setWordWrap(true);
    content->addWidget(explanation);
    content->addSpacing(8);
    // The button becomes a child of this screen, so its callback does not outlive the captured
    // pointer.
    auto* button = new AppTextButton(texts.data_tracking_manage_ad_preference_button(), [this] {
      runDetached(getIt<AdsConsentManager>()->showConsentForm(this), "Showing the consent form");
    });
    button->setObjectName("data_tracking_manage_button");
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(button);
    content->addLayout(row);
  }
  content->addStretch();
  m_body->addWidget(new AppScrollArea(new AppMaxWidthContainer(column)));
}

#include "moc_manage_data_tracking_screen.cpp"
