#include "platform/preference_value_codec.h"

#include <QDataStream>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>
#include <algorithm>

namespace {

QString encodePreferenceList(const QStringList& list) {
  return QString::fromUtf8(
      QJsonDocument(QJsonArray::fromStringList(list)).toJson(QJsonDocument::Compact));
}

QStringList decodePreferenceList(const QString& text) {
  QStringList list;
  for (const auto& item : QJsonDocument::fromJson(text.toUtf8()).array()) {
    list << item.toString();
  }
  return list;
}

// SQLite keeps text as UTF-8, which has no lone surrogates: text holding one is kept as its
// UTF-16 code units instead, in a blob.
QByteArray exactPreferenceBytes(const QVariant& value) {
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  out.setVersion(QDataStream::Qt_6_0);
  out << value;
  return bytes;
}

QVariant fromExactPreferenceBytes(const QByteArray& bytes) {
  QDataStream in(bytes);
  in.setVersion(QDataStream::Qt_6_0);
  QVariant value;
  in >> value;
  return in.status() == QDataStream::Ok ? value : QVariant();
}

bool allPreferencesValidUtf16(const QStringList& list) {
  return std::all_of(list.cbegin(), list.cend(), [](const QString& s) { return s.isValidUtf16(); });
}

}  // namespace

QVariant PreferenceValueCodec::encode(int type, const QVariant& value) {
  switch (type) {
    case 0:
      return QString(value.toBool() ? "1" : "0");
    case 1:
      return QString::number(value.toLongLong());
    case 2:
      return QString::number(value.toDouble(), 'g', 17);
    case 3:
      return value.toString().isValidUtf16() ? value : QVariant(exactPreferenceBytes(value));
    case 4:
      return allPreferencesValidUtf16(value.toStringList())
                 ? QVariant(encodePreferenceList(value.toStringList()))
                 : QVariant(exactPreferenceBytes(value));
    default:
      return {};
  }
}

QVariant PreferenceValueCodec::decode(int type, const QVariant& stored) {
  const bool exact = stored.typeId() == QMetaType::QByteArray;
  QVariant value;
  switch (type) {
    case 0:
      return stored.toString() == "1";
    case 1:
      return stored.toString().toLongLong();
    case 2:
      return stored.toString().toDouble();
    case 3:
      value = exact ? fromExactPreferenceBytes(stored.toByteArray()) : stored.toString();
      return value.typeId() == QMetaType::QString ? value : QVariant();
    case 4:
      value = exact ? fromExactPreferenceBytes(stored.toByteArray())
                    : decodePreferenceList(stored.toString());
      return value.typeId() == QMetaType::QStringList ? value : QVariant();
    default:
      return {};
  }
}
