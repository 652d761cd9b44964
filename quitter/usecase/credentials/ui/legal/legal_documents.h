#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "quitter/usecase/credentials/ui/legal/legal_block.h"

// The app's two built-in legal documents, each beginning with its title block. Their web
// addresses are on the product's main web site (a build setting), under the paths "eula" and
// "privacypolicy", which also name the documents inside the app.
class LegalDocuments {
 public:
  static constexpr const char* kTermsOfServicePath = "eula";
  static constexpr const char* kPrivacyPolicyPath = "privacypolicy";

  static QList<LegalBlock> termsOfService();
  static QList<LegalBlock> privacyPolicy();
  // The document a path names ("eula", "privacypolicy"); none for any other.
  static std::optional<QList<LegalBlock>> byPath(const QString& path);
  // The host the documents' own links point at.
  static QString host();
};
