#pragma once

// Where a live session stands, as the back end reports it.
enum class LiveSessionStatus { upcoming, live, finished };
