#pragma once

#include <QString>

#include "common/theme/themed_text_label.h"

// A themed label that wraps and never reads its text as markup: nicks, messages, comments and
// translations are shown exactly as written.
ThemedTextLabel* plainTextLabel(const QString& text, ThemedTextLabel::StyleOf styleOf,
                                const QString& objectName = {});
