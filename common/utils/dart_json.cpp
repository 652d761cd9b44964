/*
 * Turns JSON bytes into a tree of QVariants and writes single JSON string literals. Decoding
 * parses under a callback that watches the depth, then walks the parsed tree and gives each value
 * the exact QVariant type that the type checks at the end rely on. Parser errors are rethrown as
 * DartJsonException, so callers have one type to catch for bad text.
 */
#include "common/utils/dart_json.h"

#include <QVariantList>
#include <QVariantMap>
#include <limits>
#include <string>
#include <nlohmann/json.hpp>

namespace {

QVariant toVariant(const nlohmann::json& value) {
  using Type = nlohmann::json::value_t;
  switch (value.type()) {
    case Type::null:
      // A null gets a type of its own, which keeps it apart from the invalid QVariant that a
      // lookup of an absent key returns.
      return QVariant::fromValue(nullptr);
    case Type::boolean:
      return value.get<bool>();
    // The parser uses this type for integers with a minus sign; a plain 5 arrives as
    // number_unsigned below.
    case Type::number_integer:
      // qint64 is spelled out because std::int64_t is long on some platforms, and a QVariant of
      // that type would fail isInteger().
      return QVariant::fromValue<qint64>(value.get<std::int64_t>());
    case Type::number_unsigned: {
      // Past the 64-bit signed range Dart reads the number as a double.
      const auto unsignedValue = value.get<std::uint64_t>();
      if (unsignedValue <= static_cast<std::uint64_t>(std::numeric_limits<qint64>::max())) {
        return QVariant::fromValue<qint64>(static_cast<qint64>(unsignedValue));
      }
      return static_cast<double>(unsignedValue);
    }
    case Type::number_float:
      return value.get<double>();
    case Type::string:
      return QString::fromStdString(value.get<std::string>());
    case Type::array: {
      QVariantList list;
      list.reserve(static_cast<qsizetype>(value.size()));
      for (const auto& item : value) list.append(toVariant(item));
      return list;
    }
    case Type::object: {
      // QVariantMap sorts by key, so the order of members in the text is not kept.
      QVariantMap map;
      for (auto it = value.begin(); it != value.end(); ++it) {
        map.insert(QString::fromStdString(it.key()), toVariant(it.value()));
      }
      return map;
    }
    case Type::binary:
    case Type::discarded:
      break;
  }
  throw DartJsonException("Unsupported JSON value");
}

}  // namespace

QVariant DartJson::decode(const QByteArray& text) {
  // Reading and converting recurse once per level: deeper text is refused before it is built.
  const nlohmann::json::parser_callback_t limitDepth =
      [](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        using Event = nlohmann::json::parse_event_t;
        // The outermost container starts at depth 0, so the 512th level arrives with 511 and
        // passes, while the 513th arrives with 512 and is refused.
        if ((event == Event::object_start || event == Event::array_start) &&
            depth >= kMaxDepth) {
          throw DartJsonException("JSON nested deeper than " + std::to_string(kMaxDepth));
        }
        // False would make the parser drop the value from the result.
        return true;
      };
  try {
    return toVariant(nlohmann::json::parse(text.constBegin(), text.constEnd(), limitDepth));
  } catch (const nlohmann::json::exception& e) {
    // The exceptions thrown by the depth check and by toVariant() do not derive from the type
    // caught here, so they pass through with their own messages.
    throw DartJsonException(e.what());
  }
}

// Works on UTF-16 units. Quotes, backslashes, control characters below 0x20 and lone surrogates
// are escaped; everything else, including "/" and accented letters, is copied.
QString DartJson::quote(const QString& text) {
  static const char* const kHex = "0123456789abcdef";
  QString out;
  out.reserve(text.size() + 2);
  out += u'"';
  const qsizetype size = text.size();
  for (qsizetype i = 0; i < size; ++i) {
    const char16_t c = text.at(i).unicode();
    const auto hexEscape = [&out](char16_t unit) {
      out += QStringLiteral("\\u");
      // Takes four bits at a time from the top: 0x001F gives 0, 0, 1, f.
      for (int shift = 12; shift >= 0; shift -= 4) out += QChar(kHex[(unit >> shift) & 0xF]);
    };
    if (c == u'"') {
      out += QStringLiteral("\\\"");
    } else if (c == u'\\') {
      out += QStringLiteral("\\\\");
    } else if (c < 0x20) {
      switch (c) {
        case u'\b': out += QStringLiteral("\\b"); break;
        case u'\t': out += QStringLiteral("\\t"); break;
        case u'\n': out += QStringLiteral("\\n"); break;
        case u'\f': out += QStringLiteral("\\f"); break;
        case u'\r': out += QStringLiteral("\\r"); break;
        default: hexEscape(c);
      }
    } else if (QChar::isHighSurrogate(c)) {
      // A pair passes as it is; a lone surrogate is escaped.
      if (i + 1 < size && QChar::isLowSurrogate(text.at(i + 1).unicode())) {
        out += QChar(c);
        // Moves past the low half as well; otherwise the next round would take it for a lone
        // surrogate and escape it.
        out += text.at(++i);
      } else {
        hexEscape(c);
      }
    } else if (QChar::isLowSurrogate(c)) {
      hexEscape(c);
    } else {
      out += QChar(c);
    }
  }
  out += u'"';
  return out;
}

bool DartJson::isInteger(const QVariant& value) {
  // Compares the exact type, so a QVariant made from a plain int does not count.
  return value.typeId() == QMetaType::LongLong;
}

bool DartJson::isDouble(const QVariant& value) { return value.typeId() == QMetaType::Double; }

bool DartJson::isNull(const QVariant& value) { return value.typeId() == QMetaType::Nullptr; }
