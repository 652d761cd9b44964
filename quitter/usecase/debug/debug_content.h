#pragma once

#include <QVariantMap>
#include <memory>

#include "common/widget/localized_widget.h"

class NoScreenshot;
class PlatformWrapper;
struct Locale;

// The developer menu: the theme, language and pretended platform, the language cycling, the
// developer screens, two direct actions and the screenshot blocking. Made each time the drawer
// opens; it shows the current values of what it switches and follows their changes.
class DebugContent : public LocalizedWidget {
  Q_OBJECT
 public:
  explicit DebugContent(QWidget* parent = nullptr);

  // "ar - Arabic": the language code and the platform's name of it in `appLocale`'s language
  // (the code again where the platform knows none).
  static QString localeRowText(const Locale& locale, const Locale& appLocale);

 protected:
  void retranslate(const AppLocalizations& texts) override;

 private:
  void rebuild();
  QWidget* themeAndLanguage(const AppLocalizations& texts);
  QWidget* wrappedPlatform();
  QWidget* localeCycling();
  QWidget* entries();
  QWidget* screenshotBlocking();
  void open(const QString& screenClass, const QVariantMap& arguments = {});
  void clearTemporaryDirectory();
  void setScreenshotsBlocked(bool blocked);

  std::shared_ptr<PlatformWrapper> m_platform;
  std::shared_ptr<NoScreenshot> m_noScreenshot;
  QWidget* m_list = nullptr;
};
