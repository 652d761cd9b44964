#pragma once

#include <QString>
#include <variant>

#include "quitter/usecase/course/data/module_data.h"

// What a slug names in the course: a module, a pill (0-based positions), or nothing.
struct ModuleFound {
  int moduleIndex = 0;
  ModuleData module;
};

struct PillFound {
  int moduleIndex = 0;
  int pillIndex = 0;
  ModuleData module;
  PillData pill;
};

struct CourseContentNotFound {
  QString slug;
};

using CourseFinderResult = std::variant<ModuleFound, PillFound, CourseContentNotFound>;
