#pragma once

#include "common/widget/localized_widget.h"

class QLabel;

// What the community shows without a connection: the offline picture, "Your phone is offline"
// (or tablet) and "Check the Internet connection".
class OfflineCaseWidget : public LocalizedWidget {
  Q_OBJECT
 public:
  explicit OfflineCaseWidget(QWidget* parent = nullptr);

 protected:
  void retranslate(const AppLocalizations& texts) override;

 private:
  QLabel* m_title;
  QLabel* m_check;
};
