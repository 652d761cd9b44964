#pragma once

#include <QList>
#include <QString>

#include "quitter/usecase/course/data/pill_data.h"

// One module of the course, its pills in reading order.
struct ModuleData {
  int id = 0;
  QString title;
  QString description;
  QString slug;
  QList<PillData> pills;
};
