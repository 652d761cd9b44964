#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// What velmora-watch is asked to do, from its command line.
struct WatchOptions {
  // Renders the screen to this PNG once the phone has answered (or failed to), then exits.
  QString screenshot;
  // Renders every complication family's current entry and sample to PNGs here, then exits.
  QString complications;

  bool rendersOffscreen() const { return !screenshot.isEmpty() || !complications.isEmpty(); }

  // None, with the reason in `error`, for arguments that cannot be used.
  static std::optional<WatchOptions> parse(const QStringList& arguments, QString* error);
};
