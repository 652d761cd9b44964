#pragma once

#include <QString>

// The counter under a limited text field: nothing while the text is at least 50 characters
// below the limit, else "length/limit".
class TextFormLengthCounter {
 public:
  static QString text(int length, int limit);
};
