#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

// The currency of the place the device's network address lies in, as the location info knows
// it; none when unknown or when the look-up fails.
class DefaultCurrencyProvider {
 public:
  QCoro::Task<std::optional<QString>> getCurrencyCode() const;
};
