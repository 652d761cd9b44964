#pragma once

#include <QLabel>

#include "common/widget/localized_widget.h"

// "The app to quit smoking" under the logo of a shared picture.
class VelmoraSloganTheAppToQuitWidget : public LocalizedWidget {
  Q_OBJECT
 public:
  explicit VelmoraSloganTheAppToQuitWidget(QWidget* parent = nullptr);

  QLabel* label() const { return m_label; }

 protected:
  void retranslate(const AppLocalizations& texts) override;

 private:
  QLabel* m_label;
};
