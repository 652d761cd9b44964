/*
 * Compares a host event with the two known status texts, exactly and case-sensitively.
 */
#include "quitter/usecase/settings/companions/wear_os_status.h"

WearOsStatus wearOsStatusFromEvent(const QVariant& event) {
  // Only a real string is read: the number 42 is not turned into text.
  const QString text = event.typeId() == QMetaType::QString ? event.toString() : QString();
  if (text == "wear-app-not-installed") return WearOsStatus::appNotInstalled;
  if (text == "wear-app-already-installed") return WearOsStatus::appInstalled;
  return WearOsStatus::notAvailable;
}
