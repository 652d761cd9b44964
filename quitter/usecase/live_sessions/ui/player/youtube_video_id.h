#pragma once

#include <QString>

// A video id from the back end goes into the player's page and into addresses: only ids of
// letters, digits, "-" and "_" are played or linked.
namespace YoutubeVideoId {
bool isValid(const QString& id);
}
