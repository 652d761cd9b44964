#pragma once

namespace QuitFigures {
// Makes the core's resources (string tables, the coin font) readable under
// ":/widget_extension". A static library's resources stay out of a program unless asked for;
// every reader calls this first. Safe to call often, from any thread.
void initQuitFiguresResources();
}  // namespace QuitFigures
