#pragma once

// Where a push message is handled: by the running app, or by a worker of its own.
enum class HandlingType { foreground, background };
