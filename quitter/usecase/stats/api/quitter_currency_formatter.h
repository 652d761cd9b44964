#pragma once

#include <optional>

#include "common/infrastructure/locale/currency_formatter.h"

class QuitterCurrency;

// A CurrencyFormatter for the quit data's currency (the app locale's own when there is none).
CurrencyFormatter quitterCurrencyFormatter(const std::optional<QuitterCurrency>& currency,
                                           CurrencyFormatter::Options options);
