#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>

#include "quitter/usecase/settings/companions/wear_os_status.h"

class AppLocalizations;
class AppScrollArea;
class WearOsService;

// The settings hub: sections of rows that open every settings screen, link and action. The
// community rows follow sign-in and sign-out while the hub is shown; the data-tracking row and
// the Android section appear once the consent form, the launcher and the watch have answered.
class SettingsScreen : public QWidget {
  Q_OBJECT
 public:
  explicit SettingsScreen(QWidget* parent = nullptr);

  // What "share the app" hands to the share sheet.
  static QString shareAppText(const AppLocalizations& texts);

 private:
  // Builds the list again (the switches, the platform and the language are read anew).
  void rebuild();
  QWidget* buildList();
  void open(const QString& screenClass, QVariantMap arguments = {});
  void openUrl(const QString& url);
  // Each says what became of it: on a desktop the store page, the permission and the shared
  // text have no system screen of their own that would.
  QCoro::Task<> shareApp();
  QCoro::Task<> openStoreListing();
  QCoro::Task<> askForNotifications();
  QCoro::Task<> showAboutTheAppDialog();
  QCoro::Task<> openAmazonBooks();
  QCoro::Task<> askWhetherTheConsentFormIsAvailable();
  QCoro::Task<> askWhetherWidgetsCanBePinned();

  AppScrollArea* m_scroll;
  WearOsService* m_wear;
  bool m_consentFormAvailable = false;
  bool m_widgetPinningSupported = false;
  WearOsStatus m_wearStatus = WearOsStatus::notAvailable;
};
