#pragma once

#include <QString>
#include <optional>

#include "quitter/usecase/credentials/ui/legal/legal_block_type.h"

// One block of a legal document. Links inside `text` are written "[label](target)".
struct LegalBlock {
  LegalBlockType type = LegalBlockType::paragraph;
  QString text;
  // The bullet or number before a list item.
  std::optional<QString> marker;
  // The list depth, 0 to 2.
  int level = 0;
};
