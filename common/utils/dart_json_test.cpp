/*
 * Pins decoding, quoting and object writing against literal JSON texts. The decoding tests check
 * the QVariant type as well as the value, and also feed malformed and overly deep input. The
 * writer tests compare whole texts, so member order, spacing and number notation all count.
 */
#include "common/utils/dart_json.h"

#include <gtest/gtest.h>

#include <QVariantList>
#include <QVariantMap>
#include <cmath>
#include <limits>

#include "common/utils/dart_json_object_writer.h"

namespace {

// "big" is the largest qint64 and "huge" is one more, so the two sit on either side of the switch
// to double. "e" is whole in value, yet its exponent makes it a double.
TEST(DartJsonDecode, KeepsIntegersAndDoublesApart) {
  const QVariantMap object =
      DartJson::decode(R"({"i":5,"d":5.0,"e":1e2,"n":-7,"big":9223372036854775807,)"
                       R"("huge":9223372036854775808,"z":null,"b":true,"s":"x"})")
          .toMap();
  EXPECT_TRUE(DartJson::isInteger(object["i"]));
  EXPECT_EQ(object["i"].toLongLong(), 5);
  EXPECT_TRUE(DartJson::isDouble(object["d"]));
  EXPECT_FALSE(DartJson::isInteger(object["d"]));
  EXPECT_TRUE(DartJson::isDouble(object["e"]));
  EXPECT_EQ(object["e"].toDouble(), 100.0);
  EXPECT_EQ(object["n"].toLongLong(), -7);
  EXPECT_TRUE(DartJson::isInteger(object["big"]));
  EXPECT_EQ(object["big"].toLongLong(), std::numeric_limits<qint64>::max());
  EXPECT_TRUE(DartJson::isDouble(object["huge"]));
  EXPECT_TRUE(DartJson::isNull(object["z"]));
  // An absent key gives an invalid QVariant, which must not pass for a JSON null.
  EXPECT_FALSE(DartJson::isNull(object["missing"]));
  EXPECT_EQ(object["b"].typeId(), QMetaType::Bool);
  EXPECT_EQ(object["s"].toString(), "x");
}

TEST(DartJsonDecode, ReadsNestedValues) {
  const QVariant value = DartJson::decode(R"([{"a":[1,2.5]},"é"])");
  const QVariantList list = value.toList();
  ASSERT_EQ(list.size(), 2);
  const QVariantList inner = list[0].toMap()["a"].toList();
  ASSERT_EQ(inner.size(), 2);
  EXPECT_TRUE(DartJson::isInteger(inner[0]));
  EXPECT_TRUE(DartJson::isDouble(inner[1]));
  EXPECT_EQ(list[1].toString(), QString::fromUtf8("é"));
}

// The whole input has to be one value: the object followed by "x" fails although it starts as
// valid JSON. The empty text and single quotes are refused too.
TEST(DartJsonDecode, RefusesTextThatIsNotJson) {
  for (const char* text : {"", "{", "{\"a\":}", "[1,]", "nope", "{\"a\":1} x", "'a'"}) {
    EXPECT_THROW(DartJson::decode(text), DartJsonException) << text;
  }
}

// Wraps the inner text in the given number of brackets: depth 2 with "1" inside gives [[1]]. The
// opening and closing characters must belong together.
QByteArray nestedJson(int depth, char open, const QByteArray& inner, char close) {
  QByteArray text(depth, open);
  text += inner;
  text += QByteArray(depth, close);
  return text;
}

// Exactly 512 levels must pass and 513 must fail, for arrays and objects alike. The last refused
// text mixes them: one array plus 300 pairs of object and array makes 601 levels, though neither
// kind alone exceeds the limit.
TEST(DartJsonDecode, RefusesNestingDeeperThanTheLimitWithoutOverflowingTheStack) {
  const int limit = DartJson::kMaxDepth;
  EXPECT_NO_THROW(DartJson::decode(nestedJson(limit, '[', "1", ']')));
  const QByteArray deepObject = QByteArray("{\"a\":").repeated(limit) + "1" + QByteArray(limit, '}');
  EXPECT_NO_THROW(DartJson::decode(deepObject));
  const QByteArray refused[] = {
      nestedJson(limit + 1, '[', "1", ']'),
      QByteArray("{\"a\":").repeated(limit + 1) + "1" + QByteArray(limit + 1, '}'),
      nestedJson(50000, '[', "", ']'),  // closed: valid JSON, far too deep
      QByteArray(100 * 1024, '['),      // never closed
      "[" + QByteArray("{\"a\":[").repeated(300) + "]",
  };
  for (const QByteArray& text : refused) {
    // Only the first 40 bytes go into the message, since the longest text here has 102400.
    EXPECT_THROW(DartJson::decode(text), DartJsonException) << text.left(40).toStdString();
  }
}

// 0x01 and 0x1f have no short escape and take the four-digit form. The emoji is a complete
// surrogate pair and stays as it is, whereas 0xD800 at the end of a text and 0xDC01 before "x" are
// lone halves and are escaped.
TEST(DartJsonQuote, EscapesAsDartDoes) {
  const struct {
    QString in;
    QString out;
  } cases[] = {
      {"plain", "\"plain\""},
      {"a\"b\\c", "\"a\\\"b\\\\c\""},
      {"a/b", "\"a/b\""},
      {QString::fromUtf8("€ é"), QString::fromUtf8("\"€ é\"")},
      {QString("\b\t\n\f\r"), "\"\\b\\t\\n\\f\\r\""},
      {QString(QChar(0x01)) + QChar(0x1f), "\"\\u0001\\u001f\""},
      {QString::fromUtf8("😀"), QString::fromUtf8("\"😀\"")},
      {QString(QChar(0xD800)), "\"\\ud800\""},
      {QString(QChar(0xDC01)) + "x", "\"\\udc01x\""},
  };
  for (const auto& c : cases) EXPECT_EQ(DartJson::quote(c.in), c.out) << c.in.toStdString();
}

// Keys are added out of alphabetical order, "z" before "a" and "b" before "a", so a writer that
// sorted them would fail. The 5 given to addDouble must come out as 5.0, while the integer 20 has
// no decimal point.
TEST(DartJsonObjectWriter, KeepsMemberOrderAndDartNumbers) {
  DartJsonObjectWriter inner;
  inner.addString("z", "last?").addBool("a", false);
  DartJsonObjectWriter outer;
  outer.addString("b", "x").addInt("a", 20).addDouble("p", 5).addNull("n").addObject("o", inner);
  EXPECT_EQ(outer.text(), R"({"b":"x","a":20,"p":5.0,"n":null,"o":{"z":"last?","a":false}})");
  EXPECT_EQ(DartJsonObjectWriter().text(), "{}");
}

// Neither NaN nor infinity is finite, so both must stop at the check in addDouble().
TEST(DartJsonObjectWriter, RefusesNumbersJsonCannotHold) {
  DartJsonObjectWriter writer;
  EXPECT_THROW(writer.addDouble("p", std::nan("")), DartJsonException);
  EXPECT_THROW(writer.addDouble("p", std::numeric_limits<double>::infinity()), DartJsonException);
}

}  // namespace
