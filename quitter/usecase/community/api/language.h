#pragma once

#include <QHashFunctions>
#include <QString>

// A chat room: its label (the language's own name), the code every chat request names, and its
// flag picture's name. Rooms are the same room when their codes are equal.
struct Language {
  QString name;
  QString code;
  QString flag;

  bool operator==(const Language& other) const { return code == other.code; }
};

inline size_t qHash(const Language& language, size_t seed = 0) {
  return qHash(language.code, seed);
}
