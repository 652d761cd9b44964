#pragma once

// The phases of the breathing exercise; the index names the step text's widget.
enum class BreatheStep { breatheIn, breatheOut, hold, idle, finished };
