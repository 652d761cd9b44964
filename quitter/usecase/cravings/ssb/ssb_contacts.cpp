/*
 * Supplies the foundation's number from the build settings and hands it to the add-to-contacts
 * form, with the registered URL opener or null.
 */
#include "quitter/usecase/cravings/ssb/ssb_contacts.h"

#include "platform/add_to_contacts.h"
#include "platform/service_registry.h"
#include "platform/url_opener.h"
#include "quitter/usecase/cravings/ssb/ssb_tracker.h"
#include "quitter/usecase/cravings/ssb_settings.h"

QString SsbContacts::foundationPhone() { return QString::fromUtf8(SsbSettings::kFoundationPhone); }

QCoro::Task<> SsbContacts::addSsbToContacts(QString phone) {
  auto& registry = ServiceRegistry::instance();
  const std::shared_ptr<UrlOpener> opener =
      registry.isRegistered<UrlOpener>() ? registry.get<UrlOpener>() : nullptr;
  AddToContacts contacts(opener);
  co_await contacts.addContact(QStringLiteral("StopBewust"), phone);
  // Reached only once addContact() has completed; an exception from it skips the count.
  SsbTracker().trackSsbPhoneSavedToContacts();
}
