#pragma once

#include "common/utils/text_editing_value.h"

// Filters each edit of a text field: given the value before and after the edit, answers the value
// the field shows (the old one refuses the edit).
class TextInputFormatter {
 public:
  virtual ~TextInputFormatter() = default;
  virtual TextEditingValue formatEditUpdate(const TextEditingValue& oldValue,
                                            const TextEditingValue& newValue) const = 0;
};
