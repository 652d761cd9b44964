#pragma once

#include <optional>

#include "quitter/data/quitter.h"

// What a sign-in hands to its screen: the account's quit data when it keeps complete ones.
struct LoginUseCaseResult {
  std::optional<Quitter> quitter;
};
