#pragma once

#include <QString>
#include <optional>

// Reads a preference store's file from another process (a companion reading the app group): the
// file is opened read-only for each read, so every read sees what the writer last committed,
// and it is never created, switched to WAL or moved aside; those are the writer's to do.
namespace PreferenceFileReader {
// The string under `key` as the file at `databasePath` holds it now. None when the file, the key
// or a string under it is absent, or the file cannot be read.
std::optional<QString> readString(const QString& databasePath, const QString& key);
}  // namespace PreferenceFileReader
