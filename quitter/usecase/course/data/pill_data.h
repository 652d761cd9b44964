#pragma once

#include <QList>
#include <QString>

#include "quitter/usecase/course/data/content_block.h"

// One lesson of a module. Titles and descriptions carry inline emphasis.
struct PillData {
  int id = 0;
  QString title;
  QString description;
  QString slug;
  QList<ContentBlock> blocks;
};
