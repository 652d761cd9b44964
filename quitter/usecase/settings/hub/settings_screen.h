#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>

class AppLocalizations;
class AppScrollArea;

// The settings hub: sections of rows that open every settings screen, link and action. The
// community rows follow sign-in and sign-out while the hub is shown.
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
  void shareApp();
  QCoro::Task<> showAboutTheAppDialog();

  AppScrollArea* m_scroll;
};
