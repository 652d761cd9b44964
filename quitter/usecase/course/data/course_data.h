#pragma once

#include <QList>
#include <QString>

#include "quitter/usecase/course/data/module_data.h"

// The whole course in one language, its modules in reading order.
struct CourseData {
  QString languageCode;
  QList<ModuleData> modules;
};
