#pragma once

#include <QString>

#include "common/widget/localized_widget.h"

class ThemedTextLabel;

// The card under another member's public profile: a line that follows the invitation between
// the two, and the buddy button with the profile's labels.
class BuddyCard : public LocalizedWidget {
  Q_OBJECT
 public:
  explicit BuddyCard(QString nick, QWidget* parent = nullptr);

  QString text() const;

 protected:
  void retranslate(const AppLocalizations& texts) override;

 private:
  void updateText();

  QString m_nick;
  ThemedTextLabel* m_text;
};
