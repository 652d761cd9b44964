#include "quitter/usecase/community/setup_community.h"

void setupCommunity() {}
