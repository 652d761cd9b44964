/*
 * Builds a developer page with buttons for the advertising consent and a label with its current
 * status. The buttons start their asynchronous work with runDetached(), and readStatus() copies
 * the consent manager's status into the label. Work that goes on after an await holds the screen
 * through a QPointer, because the page can be closed in the meantime.
 */
#include "quitter/usecase/debug/debug_ad_mob_consent_screen.h"

#include <QLabel>
#include <QVBoxLayout>

#include "platform/consent_information.h"
#include "platform/detached_task.h"
#include "platform/mobile_ads.h"
#include "platform/service_registry.h"
#include "quitter/usecase/ads/api/ads_consent_manager.h"
#include "quitter/usecase/debug/debug_page.h"
#include "quitter/widgets/show_toast.h"

DebugAdMobConsentScreen::DebugAdMobConsentScreen(QWidget* parent) : QWidget(parent) {
  QVBoxLayout* column = nullptr;
  QWidget* body = debugScrollingColumn(column);
  column->setContentsMargins(0, 16, 0, 0);
  QPointer<DebugAdMobConsentScreen> self(this);
  column->addWidget(debugButton("Reset consent information", [self] {
    runDetached(
        [](QPointer<DebugAdMobConsentScreen> self) -> QCoro::Task<> {
          co_await getIt<ConsentInformation>()->reset();
          // The reset is complete by now, but without a screen there is no place for the toast or
          // the status.
          if (!self) co_return;
          runDetached(showToast(self, "Consent information reset"), "The toast failed");
          self->readStatus();
        }(self),
        "Resetting the consent failed");
  }));
  column->addWidget(debugButton("Show consent form if required", [this] {
    runDetached(getIt<AdsConsentManager>()->showConsentFormIfRequired(this),
                "The consent form failed");
    readStatus();
  }));
  column->addWidget(debugButton("Show consent form", [this] {
    runDetached(getIt<AdsConsentManager>()->showConsentForm(this), "The consent form failed");
    readStatus();
  }));
  column->addWidget(debugButton("Open Ad Inspector", [self] {
    runDetached(
        [](QPointer<DebugAdMobConsentScreen> self) -> QCoro::Task<> {
          try {
            co_await getIt<MobileAds>()->openAdInspector();
          } catch (const AdException& e) {
            // An AdException is reported as a toast if the page is still open and is dropped
            // otherwise. Other exceptions pass on to runDetached().
            if (self) {
              runDetached(showToast(self, "Ad Inspector error: " + e.message()),
                          "The toast failed");
            }
          }
        }(self),
        "The ad inspector failed");
  }));
  column->addSpacing(8);
  column->addWidget(debugText("Current consent status:"));
  m_status = debugText("Loading...");
  m_status->setObjectName("debug_consent_status");
  column->addWidget(m_status);
  placeDebugPage(this, "AdMob Consent", body);
  // Comes last because the label has to exist before it can replace "Loading...".
  readStatus();
}

QString DebugAdMobConsentScreen::statusText(ConsentStatus status) {
  switch (status) {
    case ConsentStatus::required:
      return QStringLiteral("ConsentStatus.required");
    case ConsentStatus::notRequired:
      return QStringLiteral("ConsentStatus.notRequired");
    case ConsentStatus::obtained:
      return QStringLiteral("ConsentStatus.obtained");
    // Leaves the switch for the shared return below, which also covers a value outside the
    // enumerators.
    case ConsentStatus::unknown:
      break;
  }
  return QStringLiteral("ConsentStatus.unknown");
}

void DebugAdMobConsentScreen::readStatus() {
  if (m_status) m_status->setText(statusText(getIt<AdsConsentManager>()->getConsentStatus()));
}

#include "moc_debug_ad_mob_consent_screen.cpp"
