#pragma once

#include <QJsonObject>
#include <QString>

// The local link between the phone's host and the watch app: one socket in a folder only the
// user can open (0700, the socket 0600), which the phone listens on and the watch connects to.
// Frames are the push socket's (PushFrameReader), each a JSON object of one of these forms:
//   {"message": {…}, "replyId": n}   a message; "replyId" (a whole number) when it wants a reply
//   {"reply": {…}, "replyId": n}     the answer to message n
//   {"error": "…", "replyId": n}     message n could not be answered
//   {"applicationContext": {…}}      the sender's latest context (latest wins)
//   {"userInfo": {…}}                one user-info dictionary (delivered in order)
namespace WatchLink {
// $VELMORA_WATCH_LINK, else "velmora-watch-link" in the user's runtime folder ($XDG_RUNTIME_DIR).
QString folder();
QString socketPath(const QString& linkFolder);

// A context kept across restarts in a file of its own (0600): none (empty) when the file is
// missing, larger than a frame or not a JSON object.
QJsonObject loadKeptContext(const QString& path);
// False when the file cannot be written.
bool keepContext(const QString& path, const QJsonObject& context);
}  // namespace WatchLink
