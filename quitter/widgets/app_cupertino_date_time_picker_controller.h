#pragma once

#include <functional>

// Opens and closes an AppCupertinoDateTimePicker; the picker fills these in when it is made on
// the Cupertino look, otherwise they stay empty.
struct AppCupertinoDateTimePicKerController {
  std::function<void()> open;
  std::function<void()> close;
  std::function<bool()> isOpen;
};
