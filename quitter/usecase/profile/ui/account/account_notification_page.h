#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "common/widget/localized_widget.h"

// The full page an account notification opens: a picture, a title, a body, maybe a word on
// whom to write to, and a button that closes it.
class AccountNotificationPage : public LocalizedWidget {
  Q_OBJECT
 public:
  struct Content {
    QString title;
    QString body;
    std::optional<QString> expansion;
    // "packages/common/assets/account/<icon>.svg"
    QString icon;
  };
  using ContentOf = std::function<Content(const AppLocalizations& texts)>;

 protected:
  AccountNotificationPage(ContentOf contentOf, QWidget* parent);

  void retranslate(const AppLocalizations& texts) override;

 private:
  ContentOf m_contentOf;
  QWidget* m_scaffold = nullptr;
};
