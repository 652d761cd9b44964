#pragma once

#include <QCoro/QCoroTask>
#include <functional>

#include "quitter/data/quitter_currency.h"

class QWidget;

// The currency list in a bottom sheet, with a search field.
class AppCurrencyPicker {
 public:
  // Completes when the sheet closes; a chosen currency goes to `onSelect` first.
  static QCoro::Task<> show(QWidget* context, std::function<void(const QuitterCurrency&)> onSelect);
};
