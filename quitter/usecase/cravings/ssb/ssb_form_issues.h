#pragma once

#include <QString>
#include <optional>

class AppLocalizations;

// One message for everything wrong with the call-back form's three fields.
class SsbFormIssues {
 public:
  // Nothing when name, phone and e-mail are all fine.
  static std::optional<QString> describe(const QString& name, const QString& phone,
                                         const QString& email, const AppLocalizations& texts);
};
