#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "quitter/data/quitter_currency.h"

// The currencies in circulation today (the ISO 4217 codes ICU knows that some region pays with),
// sorted by code, with their nine quit-data fields. Built from ICU on first use:
// - name and plural name: ICU's English long name and its "other" plural form;
// - decimal digits: ICU's default fraction digits;
// - symbol, symbol position, spacing and separators: from the currency's home locale, the likely
//   locale of its home region (the region its code starts with when that region uses it, else
//   the first region by code that does). The position and
//   the spacing are read off a sample amount formatted there; separators are that locale's
//   monetary ones with Latin digits; bidirectional marks are dropped from the symbol.
// Fund codes, precious metals and test codes are not in the list: nobody prices a pack in them.
class IsoCurrencyList {
 public:
  // Every currency, sorted by code.
  static const QList<QuitterCurrency>& all();
  // The entry of an upper-case code, or none.
  static std::optional<QuitterCurrency> find(const QString& code);
};
