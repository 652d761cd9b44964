#pragma once

#include <QPointer>

#include "common/widget/detail_countdown/share_callbacks.h"
#include "common/widget/localized_widget.h"

class AppFlatButton;

// The block that replaces a finished countdown: a heading and the share controls (the round
// buttons of the installed social apps on phones, then one share button), side by side when
// they fit, else the controls under the heading.
class CompletedCountdownWidget : public LocalizedWidget {
  Q_OBJECT
 public:
  CompletedCountdownWidget(const QString& title, const QString& subtitle, ShareCallbacks share,
                           QWidget* parent = nullptr);

  // The share controls in order (their object names).
  QStringList shareControlNames() const;

 protected:
  void retranslate(const AppLocalizations& texts) override;

 private:
  QWidget* m_controls;
  QPointer<AppFlatButton> m_shareButton;
};
