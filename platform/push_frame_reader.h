#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

// The push socket's framing: a four-byte big-endian length, then that many bytes of a JSON
// object in UTF-8. Reads frames out of the bytes of one connection as they arrive.
class PushFrameReader {
 public:
  // The largest frame body taken; a longer one ends the connection.
  static constexpr qint64 kMaxFrameSize = 64 * 1024;

  static QByteArray encode(const QJsonObject& frame);

  // Takes the bytes that arrived and answers the whole frames among them. A body that is not a
  // JSON object is skipped (its text in `problems`); a length of 0 or above the cap makes the
  // reader `broken`: the rest of the connection cannot be framed.
  QList<QJsonObject> feed(const QByteArray& bytes);

  bool broken() const { return m_broken; }
  // Bytes of a frame begun and not finished: a connection that ends now was cut short.
  bool midFrame() const { return !m_buffer.isEmpty(); }
  // What was wrong since the last call, one line each; emptied by the call.
  QStringList takeProblems();

 private:
  QByteArray m_buffer;
  QStringList m_problems;
  bool m_broken = false;
};
