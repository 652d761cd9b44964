#pragma once

#include "common/widget/localized_widget.h"

// The buddies tab while nobody is signed in: a call to sign in.
class LoggedOutBuddiesTab : public LocalizedWidget {
  Q_OBJECT
 public:
  explicit LoggedOutBuddiesTab(QWidget* parent = nullptr);

 protected:
  void retranslate(const AppLocalizations& texts) override;
};
