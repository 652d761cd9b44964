#pragma once

#include <QVariant>

// How a typed preference sits in its SQLite column, for the store and for readers of its file
// in other processes. Types are numbered as the column "type" holds them: 0 bool, 1 integer,
// 2 double, 3 string, 4 string list.
namespace PreferenceValueCodec {
constexpr int kString = 3;
// The column value of a typed preference.
QVariant encode(int type, const QVariant& value);
// The value of a stored column; invalid for an unknown type or a value that does not decode.
QVariant decode(int type, const QVariant& stored);
}  // namespace PreferenceValueCodec
