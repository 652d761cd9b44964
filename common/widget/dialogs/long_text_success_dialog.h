#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>
#include <QString>
#include <optional>

#include "common/navigation/navigation_result.h"

class QWidget;

// Shows the quitline partner's privacy statement for its call-back campaign (Dutch, not
// translated) under the caller's title, scrolling, with a close button.
class LongTextSuccessDialog {
 public:
  LongTextSuccessDialog(QWidget* context, QString title)
      : m_context(context), m_title(std::move(title)) {}

  QCoro::Task<std::optional<NavigationResult>> show() const;

  // The statement, its headings marked bold.
  static QString privacyStatement();

 private:
  QPointer<QWidget> m_context;
  QString m_title;
};
