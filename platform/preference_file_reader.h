#pragma once

#include <QString>
#include <chrono>
#include <optional>

// Reads a preference store's file from another process (a companion reading the app group): the
// file is opened read-only for each read, so every read sees what the writer last committed,
// and it is never created, switched to WAL or moved aside; those are the writer's to do.
namespace PreferenceFileReader {
// What a companion reads is a record of a few kilobytes: a stored value above this is refused
// before it is loaded (the watch link caps its frames alike).
constexpr qsizetype kMaxValueBytes = 64 * 1024;

// How long a read waits for a writer that holds the file: the app commits such a record in
// milliseconds, so a store held longer is stuck (an app killed mid-write) and the companion goes
// on with what it has instead of keeping its work waiting.
constexpr std::chrono::milliseconds kBusyBudget{2000};

// The string under `key` as the file at `databasePath` holds it now. None when the file, the key
// or a string under it is absent, the value is above kMaxValueBytes, or the file cannot be read
// (held by a writer past kBusyBudget included).
std::optional<QString> readString(const QString& databasePath, const QString& key);
}  // namespace PreferenceFileReader
