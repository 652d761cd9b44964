#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "quitter/usecase/course/data/content_block_type.h"

struct ContentBlock;

// One entry of a list block: its blocks, usually one paragraph.
struct ListItem {
  QList<ContentBlock> blocks;
  // Stored with the content (always 0); nothing reads it.
  int number = 0;
};

// One block of a pill. `items` is set only for lists; a list's text may be empty.
struct ContentBlock {
  ContentBlockType type = ContentBlockType::paragraph;
  QString text;
  std::optional<QList<ListItem>> items;
};
