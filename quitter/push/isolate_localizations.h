#pragma once

#include <QCoro/QCoroTask>
#include <functional>
#include <memory>

#include "common/l10n/locale.h"

class AppLocalizations;

// The message catalogue of the app's language without a widget tree, for notifications that a
// worker posts.
class IsolateLocalizations {
 public:
  using LocaleSource = std::function<QCoro::Task<Locale>()>;

  // Default: the app locale after loading the UI preferences, through the registry.
  explicit IsolateLocalizations(LocaleSource appLocale = {});

  // The catalogue of the app locale when one exists, else the English one.
  QCoro::Task<std::shared_ptr<const AppLocalizations>> load() const;

 private:
  LocaleSource m_appLocale;
};
