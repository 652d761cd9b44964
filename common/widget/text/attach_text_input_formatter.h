#pragma once

#include <memory>

class AppTextFormField;
class TextInputFormatter;

// Filters every edit the user types into the single-line `field` through `formatter`; the text
// the field holds when this is called is the first accepted value.
void attachTextInputFormatter(AppTextFormField* field,
                              std::shared_ptr<const TextInputFormatter> formatter);
