#pragma once

#include <QString>

// A text field's text with its selection and composing range (offsets in UTF-16 code units; -1
// means none).
struct TextEditingValue {
  QString text;
  int selectionBase = -1;
  int selectionExtent = -1;
  int composingStart = -1;
  int composingEnd = -1;

  bool operator==(const TextEditingValue&) const = default;
};
