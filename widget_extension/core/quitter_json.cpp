#include "widget_extension/core/quitter_json.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace QuitFigures {
namespace {

using Json = nlohmann::json;

// 2^63: the first double past the signed 64-bit range.
constexpr double kInt64End = 9223372036854775808.0;

std::optional<qint64> jsonWholeNumber(const Json& value) {
  switch (value.type()) {
    case Json::value_t::number_integer:
      return value.get<std::int64_t>();
    case Json::value_t::number_unsigned: {
      const auto number = value.get<std::uint64_t>();
      if (number > static_cast<std::uint64_t>(std::numeric_limits<qint64>::max())) return {};
      return static_cast<qint64>(number);
    }
    case Json::value_t::number_float: {
      const double number = value.get<double>();
      if (!std::isfinite(number) || std::trunc(number) != number || number < -kInt64End ||
          number >= kInt64End) {
        return {};
      }
      return static_cast<qint64>(number);
    }
    default:
      return {};
  }
}

std::optional<double> jsonFiniteNumber(const Json& value) {
  if (!value.is_number()) return {};
  const double number = value.get<double>();
  if (!std::isfinite(number)) return {};
  return number;
}

std::optional<QString> jsonText(const Json& object, const char* key) {
  const auto it = object.find(key);
  if (it == object.end() || !it->is_string()) return {};
  return QString::fromStdString(it->get<std::string>());
}

std::optional<bool> jsonFlag(const Json& object, const char* key) {
  const auto it = object.find(key);
  if (it == object.end() || !it->is_boolean()) return {};
  return it->get<bool>();
}

// None when the member is not a complete, well-typed currency object.
std::optional<Currency> currencyOf(const Json& object) {
  using Keys = QuitterJson::CurrencyCodingKeys;
  if (!object.is_object()) return {};
  const auto name = jsonText(object, Keys::name);
  const auto namePlural = jsonText(object, Keys::namePlural);
  const auto symbol = jsonText(object, Keys::symbol);
  const auto onLeft = jsonFlag(object, Keys::symbolOnLeft);
  const auto space = jsonFlag(object, Keys::spaceBetweenAmountAndSymbol);
  if (!name || !namePlural || !symbol || !onLeft || !space) return {};
  return Currency{*name, *namePlural, *symbol, *onLeft, *space};
}

const Json* jsonMember(const Json& object, const char* key) {
  const auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

}  // namespace

std::optional<Quitter> QuitterJson::decode(const QByteArray& json) {
  const Json document = Json::parse(json.cbegin(), json.cend(), nullptr, false);
  if (!document.is_object()) return {};
  const auto quitDate = jsonText(document, CodingKeys::quitDate);
  const Json* perDay = jsonMember(document, CodingKeys::cigarettesPerDay);
  const Json* perPack = jsonMember(document, CodingKeys::cigarettesPerPack);
  const Json* price = jsonMember(document, CodingKeys::packPrice);
  if (!quitDate || !perDay || !perPack || !price) return {};
  const auto cigarettesPerDay = jsonWholeNumber(*perDay);
  const auto cigarettesPerPack = jsonWholeNumber(*perPack);
  const auto packPrice = jsonFiniteNumber(*price);
  if (!cigarettesPerDay || !cigarettesPerPack || !packPrice) return {};

  Quitter quitter{*quitDate, *cigarettesPerDay, *cigarettesPerPack, *packPrice, std::nullopt};
  const Json* currency = jsonMember(document, CodingKeys::currency);
  if (currency && !currency->is_null()) {
    quitter.currency = currencyOf(*currency);
    // A currency that is there but not whole (a bare code, a member missing) fails the record.
    if (!quitter.currency) return {};
  }
  return quitter;
}

QByteArray QuitterJson::encode(const Quitter& quitter) {
  Json json = Json::object();
  json[CodingKeys::quitDate] = quitter.quitDate.toStdString();
  json[CodingKeys::cigarettesPerDay] = static_cast<std::int64_t>(quitter.cigarettesPerDay);
  json[CodingKeys::cigarettesPerPack] = static_cast<std::int64_t>(quitter.cigarettesPerPack);
  json[CodingKeys::packPrice] = quitter.packPrice;
  if (quitter.currency) {
    using Keys = CurrencyCodingKeys;
    const Currency& currency = *quitter.currency;
    json[CodingKeys::currency] = {
        {Keys::name, currency.name.toStdString()},
        {Keys::namePlural, currency.namePlural.toStdString()},
        {Keys::symbol, currency.symbol.toStdString()},
        {Keys::symbolOnLeft, currency.symbolOnLeft},
        {Keys::spaceBetweenAmountAndSymbol, currency.spaceBetweenAmountAndSymbol}};
  }
  return QByteArray::fromStdString(json.dump(-1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace QuitFigures
