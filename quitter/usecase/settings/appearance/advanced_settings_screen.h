#pragma once

#include <QList>

#include "common/widget/localized_widget.h"
#include "quitter/usecase/settings/appearance/options_bottom_sheet.h"

struct Locale;

// The appearance settings: the colour theme and the app's language, each a row that offers its
// choices in a sheet. It follows the UI preferences: every change redraws it, and a language
// choice turns it (and the whole app) to the new language at once.
class AdvancedSettingsScreen : public LocalizedWidget {
  Q_OBJECT
 public:
  explicit AdvancedSettingsScreen(QWidget* parent = nullptr);

  // The label of a language option: its name in itself, else its name in `appLocale`'s language,
  // else its text form ("pt_BR"); the first letter in upper case.
  static QString languageDisplayName(const Locale& locale, const Locale& appLocale);
  // "System default" (valued with its own label), then every supported locale valued with its
  // text form.
  static QList<BottomSheetOption> languageOptions(const AppLocalizations& texts,
                                                  const Locale& appLocale);

 protected:
  void retranslate(const AppLocalizations& texts) override;

 private:
  void rebuild();
  QWidget* themeRow(const AppLocalizations& texts);
  QWidget* languageRow(const AppLocalizations& texts);

  QWidget* m_page = nullptr;
};
