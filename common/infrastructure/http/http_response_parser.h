#pragma once

#include <QByteArray>
#include <limits>
#include <optional>

#include "common/infrastructure/http/http_response.h"

// Reads one HTTP/1.x answer from the bytes of a connection: the status line and header fields,
// then a body delimited by "Content-Length", by chunks, or by the end of the connection.
// Interim 1xx answers are skipped.
// An answer whose header section or body outgrows its bound, or whose body comes in a coding
// other than chunked framing (compressed), counts as malformed.
class HttpResponseParser {
 public:
  enum class State { reading, complete, malformed };

  explicit HttpResponseParser(qint64 maxBody = std::numeric_limits<qint64>::max())
      : m_maxBody(maxBody) {}

  State feed(const QByteArray& bytes);
  // The connection ended: completes an answer whose body runs to the end, else malformed.
  State closed();

  State state() const { return m_state; }
  // True once any byte of an answer arrived.
  bool started() const { return m_started; }
  // The answer, once complete.
  const HttpResponse& response() const { return m_response; }

 private:
  enum class Stage { statusLine, headers, sizedBody, chunkSize, chunkData, chunkEnd, trailers, untilClose };

  State parse();
  std::optional<QByteArray> takeLine();
  bool readStatusLine(const QByteArray& line);
  bool readHeaderLine(const QByteArray& line);
  // After the header fields: decides how the body is delimited.
  bool startBody();
  // Takes body bytes, within the bound.
  bool addToBody(const QByteArray& bytes);
  // The whole answer is read: complete when its body can be used as it is.
  State complete();
  State fail();

  bool m_started = false;
  State m_state = State::reading;
  Stage m_stage = Stage::statusLine;
  QByteArray m_buffer;
  qint64 m_remaining = 0;
  qint64 m_maxBody;
  qsizetype m_headSize = 0;
  HttpResponse m_response;
};
