/*
 * Builds one column of cards from a country's service data, and each card's button carries a
 * handler that records an analytics event and then starts the action. The handlers share one
 * tracker, which holds the country code. Calls, messages and web pages go out through small
 * coroutines, while the call-back form is pushed as a screen. The actions run detached, so a tap
 * returns without waiting for the platform.
 */
#include "quitter/usecase/cravings/quitlines/country_service_view.h"

#include <QPointer>
#include <QUrl>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/infrastructure/url_launcher/app_url_launcher.h"
#include "common/navigation/app_navigator.h"
#include "common/widget/app_texts.h"
#include "platform/detached_task.h"
#include "quitter/analytics/analytics_manager.h"
#include "quitter/usecase/cravings/quitlines/phone_number_caller.h"
#include "quitter/usecase/cravings/quitlines/quitlines_tracker.h"
#include "quitter/usecase/cravings/quitlines/service_card.h"
#include "quitter/usecase/cravings/quitlines/sms_sender.h"

using namespace Quitlines;

namespace {

// The event went out before the attempt; a call the platform cannot start shows nothing.
QCoro::Task<> callQuitline(QString number) {
  try {
    // Only the "could not start" exception ends here; anything else leaves the task and reaches
    // runDetached with its failure text.
    co_await PhoneNumberCaller(std::make_shared<AppUrlLauncher>()).callPhoneNumber(number);
  } catch (const PhoneCallNotMadeException&) {
  }
}

// Each awaits its helper, which then lives until the platform has answered.
QCoro::Task<> textQuitline(SmsService sms) {
  co_await SmsSender(std::make_shared<AppUrlLauncher>()).sendSms(sms.number, sms.body);
}

QCoro::Task<> openQuitlinePage(QString address) {
  co_await AppUrlLauncher().openExternalApplication(address);
}

}  // namespace

CountryServiceView::CountryServiceView(const Service& service, QWidget* parent) : QWidget(parent) {
  setObjectName("country_service_view");
  const AppLocalizations& texts = appTexts(this);
  // Shared ownership lets the tracker live as long as any handler that captured it, without
  // depending on this view.
  const auto tracker =
      std::make_shared<QuitlinesTracker>(service.countryCode, std::make_shared<AnalyticsManager>());
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(8);
  const auto add = [column](ServiceCard* card) { column->addWidget(card, 0, Qt::AlignHCenter); };

  // `service` is only a reference, and QuitLinesScreen passes a local that ends with its rebuild.
  // Handlers therefore capture copies of what they need on a later tap, never references into it.
  for (const PhoneNumber& phone : service.phoneNumbers) {
    // The note, or the default text, comes first and the cost sentence follows after a space:
    // "National phone number on quitting smoking." and "Charges may apply." make one body.
    const QString body = phone.note.value_or(texts.quitlines_phone_default_body()) + " " +
                         (phone.tollFree ? texts.quitlines_phone_free() : texts.quitlines_phone_paid());
    add(new ServiceCard(
        phone.number, body, texts.quitlines_phone_action(),
        [tracker, number = phone.number] {
          tracker->trackCall(number);
          runDetached(callQuitline(number), QStringLiteral("Calling a quitline failed"));
        },
        ButtonType::elevated));
  }
  if (service.customService) {
    const CustomService custom = *service.customService;
    // This handler needs the view to find its navigator, so it holds a guarded pointer that turns
    // null when the view is destroyed. The other handlers don't touch the view.
    QPointer<CountryServiceView> self(this);
    add(new ServiceCard(
        custom.name, custom.description(this), custom.actionLabel(this),
        [self, tracker, custom] {
          tracker->trackCustomService(custom.identifier);
          if (self) {
            // createScreen runs on the tap, not while the card is built, so each tap pushes a new
            // screen.
            runDetached(AppNavigator(self).push(custom.createScreen()),
                        QStringLiteral("Opening a quitline service failed"));
          }
        },
        ButtonType::elevated));
  }
  if (service.smsService) {
    const SmsService sms = *service.smsService;
    add(new ServiceCard(
        texts.quitlines_sms_title(), std::nullopt, texts.quitlines_sms_action(),
        [tracker, sms] {
          tracker->trackSmsSent(sms.number);
          runDetached(textQuitline(sms), QStringLiteral("Sending a quitline message failed"));
        },
        ButtonType::text));
  }
  for (const Website& website : service.websites) {
    // The same name titles the card and goes into the analytics event.
    const QString name = websiteName(website);
    add(new ServiceCard(
        name, website.address, texts.quitlines_website_action(),
        [tracker, name, address = website.address] {
          tracker->trackWebOpened(address, name);
          runDetached(openQuitlinePage(address), QStringLiteral("Opening a quitline page failed"));
        },
        ButtonType::text));
  }
}

QString CountryServiceView::websiteName(const Website& website) {
  return website.title.value_or(QUrl(website.address).host());
}

#include "moc_country_service_view.cpp"
