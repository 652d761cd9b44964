#pragma once

#include "common/widget/localized_widget.h"
#include "quitter/data/quitter.h"

class HeartRecoveryLoader;
class HeartRecoveryOutlinedCard;
class QVBoxLayout;

// The health list's heart-recovery card: the overview in the compact chart once access is
// granted (a tap opens the screen), else the invitation to connect.
class HeartRecoveryHealthCard : public LocalizedWidget {
  Q_OBJECT
 public:
  explicit HeartRecoveryHealthCard(Quitter quitter, QWidget* parent = nullptr);

  void reload(bool authorize = false);
  HeartRecoveryLoader* loader() const { return m_loader; }

 protected:
  void retranslate(const AppLocalizations& texts) override;

 private:
  void rebuild();
  void openScreen();

  Quitter m_quitter;
  HeartRecoveryLoader* m_loader;
  const AppLocalizations* m_texts = nullptr;
  HeartRecoveryOutlinedCard* m_card = nullptr;
  QVBoxLayout* m_content = nullptr;
};
