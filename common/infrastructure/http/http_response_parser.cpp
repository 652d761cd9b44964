#include "common/infrastructure/http/http_response_parser.h"

#include <QList>

namespace {

// A status line, header field or chunk size longer than this is not a sane answer.
constexpr qsizetype kMaxHttpLine = 64 * 1024;
// Nor is a header section longer than this, however its fields are cut.
constexpr qsizetype kMaxHttpHead = 1024 * 1024;

// The values of every field of that name, a list in one field counting as several values.
QList<QByteArray> httpFieldValues(const HttpResponse& response, const QByteArray& name) {
  QList<QByteArray> values;
  for (const auto& [key, value] : response.headers) {
    if (key.compare(name, Qt::CaseInsensitive) != 0) continue;
    for (const QByteArray& part : value.split(',')) {
      const QByteArray trimmed = part.trimmed().toLower();
      if (!trimmed.isEmpty()) values.append(trimmed);
    }
  }
  return values;
}

}  // namespace

HttpResponseParser::State HttpResponseParser::feed(const QByteArray& bytes) {
  if (m_state != State::reading) return m_state;
  if (!bytes.isEmpty()) m_started = true;
  m_buffer += bytes;
  return parse();
}

HttpResponseParser::State HttpResponseParser::closed() {
  if (m_state != State::reading) return m_state;
  if (m_stage == Stage::untilClose) return complete();
  return fail();
}

HttpResponseParser::State HttpResponseParser::parse() {
  while (m_state == State::reading) {
    switch (m_stage) {
      case Stage::statusLine: {
        const auto line = takeLine();
        if (!line) return m_state;
        if (!readStatusLine(*line)) return fail();
        m_headSize = line->size();
        m_stage = Stage::headers;
        break;
      }
      case Stage::headers: {
        const auto line = takeLine();
        if (!line) return m_state;
        m_headSize += line->size();
        if (m_headSize > kMaxHttpHead) return fail();
        if (!line->isEmpty()) {
          if (!readHeaderLine(*line)) return fail();
        } else if (m_response.status >= 100 && m_response.status < 200) {
          // An interim answer ("100 Continue"): the real one follows.
          m_response = HttpResponse();
          m_stage = Stage::statusLine;
        } else if (!startBody()) {
          return fail();
        }
        break;
      }
      case Stage::sizedBody:
      case Stage::chunkData: {
        const qsizetype taken = qsizetype(qMin<qint64>(m_remaining, m_buffer.size()));
        if (!addToBody(m_buffer.left(taken))) return fail();
        m_buffer.remove(0, taken);
        m_remaining -= taken;
        if (m_remaining > 0) return m_state;
        if (m_stage == Stage::sizedBody) {
          complete();
        } else {
          m_stage = Stage::chunkEnd;
        }
        break;
      }
      case Stage::chunkSize: {
        const auto line = takeLine();
        if (!line) return m_state;
        bool ok = false;
        const qint64 size = line->split(';').first().trimmed().toLongLong(&ok, 16);
        if (!ok || size < 0 || size > m_maxBody - m_response.body.size()) return fail();
        m_remaining = size;
        m_stage = size == 0 ? Stage::trailers : Stage::chunkData;
        break;
      }
      case Stage::chunkEnd: {
        const auto line = takeLine();
        if (!line) return m_state;
        if (!line->isEmpty()) return fail();
        m_stage = Stage::chunkSize;
        break;
      }
      case Stage::trailers: {
        const auto line = takeLine();
        if (!line) return m_state;
        if (line->isEmpty()) complete();
        break;
      }
      case Stage::untilClose:
        if (!addToBody(m_buffer)) return fail();
        m_buffer.clear();
        return m_state;
    }
  }
  return m_state;
}

std::optional<QByteArray> HttpResponseParser::takeLine() {
  const qsizetype end = m_buffer.indexOf('\n');
  if (end < 0) {
    if (m_buffer.size() > kMaxHttpLine) fail();
    return std::nullopt;
  }
  QByteArray line = m_buffer.left(end);
  m_buffer.remove(0, end + 1);
  if (line.endsWith('\r')) line.chop(1);
  return line;
}

bool HttpResponseParser::readStatusLine(const QByteArray& line) {
  // "HTTP/1.1 200 OK"; the reason phrase may be empty or missing.
  const QList<QByteArray> parts = line.split(' ');
  if (parts.size() < 2 || !parts[0].startsWith("HTTP/1.") || parts[1].size() != 3) return false;
  bool ok = false;
  const int status = parts[1].toInt(&ok);
  if (!ok || status < 100) return false;
  m_response.status = status;
  return true;
}

bool HttpResponseParser::readHeaderLine(const QByteArray& line) {
  const qsizetype colon = line.indexOf(':');
  if (colon <= 0) return false;
  m_response.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
  return true;
}

bool HttpResponseParser::startBody() {
  const int status = m_response.status;
  if (status == 204 || status == 304) {
    complete();
    return true;
  }
  const QList<QByteArray> codings = httpFieldValues(m_response, "Transfer-Encoding");
  if (!codings.isEmpty()) {
    // Chunks alone: no other transfer coding was asked for, and none could be undone.
    if (codings != QList<QByteArray>{"chunked"}) return false;
    m_stage = Stage::chunkSize;
    return true;
  }
  const QList<QByteArray> lengths = httpFieldValues(m_response, "Content-Length");
  if (lengths.isEmpty()) {
    m_stage = Stage::untilClose;
    return true;
  }
  // A length repeated (by a proxy on the way) must be the same each time.
  for (const QByteArray& length : lengths) {
    if (length != lengths.first()) return false;
    for (const char digit : length) {
      if (digit < '0' || digit > '9') return false;
    }
  }
  bool ok = false;
  m_remaining = lengths.first().toLongLong(&ok);
  if (!ok || m_remaining > m_maxBody) return false;
  m_stage = Stage::sizedBody;
  return true;
}

bool HttpResponseParser::addToBody(const QByteArray& bytes) {
  if (bytes.size() > m_maxBody - m_response.body.size()) return false;
  m_response.body += bytes;
  return true;
}

HttpResponseParser::State HttpResponseParser::complete() {
  for (const QByteArray& coding : httpFieldValues(m_response, "Content-Encoding")) {
    if (coding != "identity" && !m_response.body.isEmpty()) return fail();
  }
  m_state = State::complete;
  return m_state;
}

HttpResponseParser::State HttpResponseParser::fail() {
  m_state = State::malformed;
  return m_state;
}
