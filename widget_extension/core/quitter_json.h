#pragma once

#include <QByteArray>
#include <optional>

#include "widget_extension/core/quitter.h"

namespace QuitFigures {

// The JSON contract of the published quit data, read strictly: anything that does not fit fails
// the whole record.
class QuitterJson {
 public:
  // The keys of the record and of its currency, exactly as written.
  struct CodingKeys {
    static constexpr const char* quitDate = "quitDate";
    static constexpr const char* cigarettesPerDay = "cigarettesPerDay";
    static constexpr const char* cigarettesPerPack = "cigarettesPerPack";
    static constexpr const char* packPrice = "packPrice";
    static constexpr const char* currency = "currency";
  };
  struct CurrencyCodingKeys {
    static constexpr const char* name = "name";
    static constexpr const char* namePlural = "namePlural";
    static constexpr const char* symbol = "symbol";
    static constexpr const char* symbolOnLeft = "symbol_on_left";
    static constexpr const char* spaceBetweenAmountAndSymbol = "space_between_amount_and_symbol";
  };

  // One JSON object (UTF-8): the four required members with their exact types (counts must be
  // whole numbers within 64 bits, 20.0 included; the price any finite number), and "currency"
  // absent, null or an object with its five members. Other members are ignored. None on any
  // violation.
  static std::optional<Quitter> decode(const QByteArray& json);
  // The record's members and, only with a currency, its five members; nothing else.
  static QByteArray encode(const Quitter& quitter);
};

}  // namespace QuitFigures
