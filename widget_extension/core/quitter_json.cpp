#include "widget_extension/core/quitter_json.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <nlohmann/json.hpp>

namespace QuitFigures {
namespace {

using Json = nlohmann::json;

// Beyond any exponent that could leave a number with significant digits whole and within 64 bits.
constexpr long kFarExponent = 1000;

// The text of each number written with a fraction or an exponent among the record's own members
// (the last one of a member named twice), so that a count is judged by what was written rather
// than by the nearest double: -9223372036854775809 and -9223372036854775808.0 read as one double.
class TopLevelNumberTexts : public nlohmann::json_sax<Json> {
 public:
  std::map<std::string, std::string> texts;

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t& text) override {
    if (m_depth == 1) texts[m_key] = text;
    return true;
  }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return enter(); }
  bool key(string_t& key) override {
    if (m_depth == 1) {
      m_key = key;
      texts.erase(key);
    }
    return true;
  }
  bool end_object() override { return leave(); }
  bool start_array(std::size_t) override { return enter(); }
  bool end_array() override { return leave(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return false;
  }

 private:
  bool enter() {
    ++m_depth;
    return true;
  }
  bool leave() {
    --m_depth;
    return true;
  }

  int m_depth = 0;
  std::string m_key;
};

// The whole number a JSON number's text stands for, exactly; none when a digit that is not zero
// follows the decimal point (after the exponent is applied) or the value leaves 64 bits.
std::optional<qint64> exactWholeNumber(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);
  long exponent = 0;
  const std::size_t exponentAt = text.find_first_of("eE");
  if (exponentAt != std::string_view::npos) {
    std::string_view written = text.substr(exponentAt + 1);
    if (!written.empty() && written.front() == '+') written.remove_prefix(1);
    const auto [end, error] =
        std::from_chars(written.data(), written.data() + written.size(), exponent);
    // Too far either way for a value that is not zero: checked below once the digits are known.
    if (error != std::errc() || end != written.data() + written.size()) exponent = kFarExponent;
    text = text.substr(0, exponentAt);
  }
  const std::size_t pointAt = text.find('.');
  std::string digits(text.substr(0, pointAt));
  long point = static_cast<long>(digits.size());
  if (pointAt != std::string_view::npos) digits += text.substr(pointAt + 1);
  const std::size_t firstSignificant = digits.find_first_not_of('0');
  if (firstSignificant == std::string::npos) return 0;
  digits.erase(0, firstSignificant);
  point -= static_cast<long>(firstSignificant);
  digits.erase(digits.find_last_not_of('0') + 1);
  if (exponent >= kFarExponent || exponent <= -kFarExponent) return {};
  point += exponent;
  // 20 digits or more are past 2^63; a significant digit past the point is a fraction.
  if (point < static_cast<long>(digits.size()) || point > 19) return {};
  digits.append(static_cast<std::size_t>(point) - digits.size(), '0');
  if (negative) digits.insert(0, 1, '-');
  qint64 whole = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), whole);
  if (error != std::errc() || end != digits.data() + digits.size()) return {};
  return whole;
}

// `floatText` is the member's text when it was written with a fraction or an exponent.
std::optional<qint64> jsonWholeNumber(const Json& value, const std::string* floatText) {
  switch (value.type()) {
    case Json::value_t::number_integer:
      return value.get<std::int64_t>();
    case Json::value_t::number_unsigned: {
      const auto number = value.get<std::uint64_t>();
      if (number > static_cast<std::uint64_t>(std::numeric_limits<qint64>::max())) return {};
      return static_cast<qint64>(number);
    }
    case Json::value_t::number_float:
      if (!floatText) return {};
      return exactWholeNumber(*floatText);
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
  TopLevelNumberTexts numbers;
  Json::sax_parse(json.cbegin(), json.cend(), &numbers);
  const auto floatText = [&numbers](const char* key) -> const std::string* {
    const auto it = numbers.texts.find(key);
    return it == numbers.texts.end() ? nullptr : &it->second;
  };
  const auto quitDate = jsonText(document, CodingKeys::quitDate);
  const Json* perDay = jsonMember(document, CodingKeys::cigarettesPerDay);
  const Json* perPack = jsonMember(document, CodingKeys::cigarettesPerPack);
  const Json* price = jsonMember(document, CodingKeys::packPrice);
  if (!quitDate || !perDay || !perPack || !price) return {};
  const auto cigarettesPerDay = jsonWholeNumber(*perDay, floatText(CodingKeys::cigarettesPerDay));
  const auto cigarettesPerPack =
      jsonWholeNumber(*perPack, floatText(CodingKeys::cigarettesPerPack));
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
