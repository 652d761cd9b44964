#pragma once

#include <QString>

#include "quitter/usecase/cravings/quitlines/quitline_service.h"

// Each quitline country's name in its own main language; the English name for a code it lacks.
QString nativeCountryNameFor(const Quitlines::Service& service);
