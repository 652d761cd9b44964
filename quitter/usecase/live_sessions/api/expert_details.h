#pragma once

#include <QString>
#include <QUrl>
#include <optional>

class AppLocalizations;

// An expert as the expert page shows them.
struct ExpertDetails {
  QString name;
  QString surname;
  QString picture;
  QString jobTitle;
  QString biography;
  // The expert's page in a professional registry, when one is known.
  std::optional<QUrl> registryPage;

  // The app's own expert, the quit course's author.
  static ExpertDetails builtIn(const AppLocalizations& texts);

  bool operator==(const ExpertDetails&) const = default;
};
