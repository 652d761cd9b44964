#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "common/l10n/locale.h"

class AppUiPreferencesProvider;
class DeviceLocale;

// The app's one locale: the language chosen in the UI preferences, else the device's. The
// catalogue, the number, money and date formats, the font family and the layout direction all
// read it here. Every answer is worked out from the current choice at the call (the preferences
// may be loaded after this service is made); `changed` tells the readers when it may differ.
class AppLocale : public QObject {
  Q_OBJECT
 public:
  AppLocale(std::shared_ptr<AppUiPreferencesProvider> preferences,
            std::shared_ptr<DeviceLocale> device, QObject* parent = nullptr);
  ~AppLocale() override;

  // No language was chosen in the app: the device's is used.
  bool followsDevice() const;
  // Two letters that key the number, money and date formats: "pt" for "pt_BR", "zh" for
  // "zh_Hans", the device's while it is followed.
  QString languageCode() const;
  // The device's language and country while it is followed (further parts of its name are
  // ignored), else the chosen locale.
  Locale locale() const;
  // The supported locale whose catalogue the app shows.
  Locale catalogueLocale() const;
  Qt::LayoutDirection layoutDirection() const;

  // Right to left for the catalogues written that way (Arabic, Hebrew).
  static Qt::LayoutDirection layoutDirectionOf(const Locale& catalogueLocale);

 signals:
  // The chosen language changed, or the device's locale while it is followed.
  void changed();

 private:
  Locale deviceLocale() const;

  std::shared_ptr<AppUiPreferencesProvider> m_preferences;
  std::shared_ptr<DeviceLocale> m_device;
};
