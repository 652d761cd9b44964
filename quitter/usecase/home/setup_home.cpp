#include "quitter/usecase/home/setup_home.h"

void setupHome() {}
