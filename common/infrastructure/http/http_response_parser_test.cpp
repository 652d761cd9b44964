#include "common/infrastructure/http/http_response_parser.h"

#include <gtest/gtest.h>

#include <QList>

namespace {

struct ParserCase {
  const char* name;
  QByteArray bytes;
  bool closedAfter;  // the connection ends after the bytes
  HttpResponseParser::State expected;
  int status;
  QByteArray body;
};

HttpResponseParser::State parseInPieces(HttpResponseParser& parser, const ParserCase& c,
                                        qsizetype piece) {
  for (qsizetype at = 0; at < c.bytes.size(); at += piece) parser.feed(c.bytes.mid(at, piece));
  return c.closedAfter ? parser.closed() : parser.state();
}

TEST(HttpResponseParserTest, ReadsEachWayOfDelimitingTheBody) {
  using State = HttpResponseParser::State;
  const QList<ParserCase> cases{
      {"sized", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello", false, State::complete, 200,
       "hello"},
      {"sized, bytes after it ignored", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhello", false,
       State::complete, 200, "he"},
      {"empty", "HTTP/1.1 401 Unauthorized\r\nContent-Length: 0\r\n\r\n", false, State::complete,
       401, ""},
      {"chunked", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3;x=y\r\nabc\r\n"
                  "A\r\n0123456789\r\n0\r\nTrailer: t\r\n\r\n",
       false, State::complete, 200, "abc0123456789"},
      {"to the end of the connection", "HTTP/1.0 200 OK\nX: y\n\nrest of it", true,
       State::complete, 200, "rest of it"},
      {"no content", "HTTP/1.1 204 No Content\r\n\r\n", false, State::complete, 204, ""},
      {"interim answer first", "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 201 Created\r\n"
                               "Content-Length: 1\r\n\r\n0",
       false, State::complete, 201, "0"},
      {"still reading", "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhello", false,
       State::reading, 200, "hello"},
      {"cut short", "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhello", true, State::malformed,
       200, "hello"},
      {"cut inside a chunk", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nab", true,
       State::malformed, 200, "ab"},
      {"nothing", "", true, State::malformed, 0, ""},
      {"not HTTP", "SSH-2.0-OpenSSH\r\n\r\n", false, State::malformed, 0, ""},
      {"bad length", "HTTP/1.1 200 OK\r\nContent-Length: -3\r\n\r\n", false, State::malformed,
       200, ""},
      {"bad chunk size", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", false,
       State::malformed, 200, ""},
      {"header without colon", "HTTP/1.1 200 OK\r\nbroken\r\n\r\n", false, State::malformed, 200,
       ""},
  };
  for (const ParserCase& c : cases) {
    for (const qsizetype piece : {qsizetype(1), qsizetype(7), qsizetype(4096)}) {
      HttpResponseParser parser;
      EXPECT_EQ(parseInPieces(parser, c, piece), c.expected) << c.name << " by " << piece;
      EXPECT_EQ(parser.response().status, c.status) << c.name;
      EXPECT_EQ(parser.response().body, c.body) << c.name << " by " << piece;
    }
  }
}

TEST(HttpResponseParserTest, KeepsHeaderFieldsAndFindsThemInAnyCase) {
  HttpResponseParser parser;
  parser.feed("HTTP/1.1 307 Temporary Redirect\r\nLocation: /next?a=1\r\ncontent-length: 0\r\n\r\n");
  ASSERT_EQ(parser.state(), HttpResponseParser::State::complete);
  EXPECT_EQ(parser.response().header("location"), "/next?a=1");
  EXPECT_EQ(parser.response().header("Content-Length"), "0");
  EXPECT_TRUE(parser.response().header("Set-Cookie").isEmpty());
}

TEST(HttpResponseParserTest, AnEndlessHeaderLineIsRefused) {
  HttpResponseParser parser;
  parser.feed("HTTP/1.1 200 OK\r\nX: ");
  EXPECT_EQ(parser.feed(QByteArray(70 * 1024, 'a')), HttpResponseParser::State::malformed);
}

}  // namespace
