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
      {"field names in any case", "HTTP/1.1 200 OK\r\nTRANSFER-encoding: Chunked\r\n\r\n"
                                  "2\r\nok\r\n0\r\n\r\n",
       false, State::complete, 200, "ok"},
      {"chunk extension and trailers", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                                       "2;name=\"a;b\"\r\nok\r\n0;last\r\nX-A: 1\r\nX-B: 2\r\n\r\n",
       false, State::complete, 200, "ok"},
      {"not modified", "HTTP/1.1 304 Not Modified\r\nContent-Length: 20\r\n\r\n", false,
       State::complete, 304, ""},
      {"one length repeated in a list", "HTTP/1.1 200 OK\r\nContent-Length: 2, 2\r\n\r\nok",
       false, State::complete, 200, "ok"},
      {"one length in two fields", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\ncontent-length: 2"
                                   "\r\n\r\nok",
       false, State::complete, 200, "ok"},
      {"two different lengths", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nContent-Length: 3\r\n"
                                "\r\nok!",
       false, State::malformed, 200, ""},
      {"length with a sign", "HTTP/1.1 200 OK\r\nContent-Length: +2\r\n\r\nok", false,
       State::malformed, 200, ""},
      // Codings that this layer never asks for and cannot undo: the bytes are not the body.
      {"chunked after another transfer coding", "HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip, "
                                                "chunked\r\n\r\n2\r\n\x1f\x8b\r\n0\r\n\r\n",
       false, State::malformed, 200, ""},
      {"chunked in a second field", "HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip\r\n"
                                    "Transfer-Encoding: chunked\r\n\r\n2\r\n\x1f\x8b\r\n0\r\n\r\n",
       true, State::malformed, 200, ""},
      {"compressed content", "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: 2\r\n"
                             "\r\n\x1f\x8b",
       false, State::malformed, 200, "\x1f\x8b"},
      {"compressed content to the end", "HTTP/1.0 200 OK\r\nContent-Encoding: deflate\r\n\r\nxx",
       true, State::malformed, 200, "xx"},
      {"content coding named but no body", "HTTP/1.1 401 No\r\nContent-Encoding: gzip\r\n"
                                           "Content-Length: 0\r\n\r\n",
       false, State::complete, 401, ""},
      {"identity content coding", "HTTP/1.1 200 OK\r\nContent-Encoding: Identity\r\n"
                                  "Content-Length: 2\r\n\r\nok",
       false, State::complete, 200, "ok"},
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

// An answer must not make the client hold more than it bounds, whichever way it is cut.
TEST(HttpResponseParserTest, AnAnswerBeyondItsBoundsIsRefusedBeforeItIsHeld) {
  using State = HttpResponseParser::State;
  struct BoundCase {
    const char* name;
    QByteArray head;
    QByteArray body;  // sent after the head, then the connection ends
    State expected;
  };
  const QList<BoundCase> cases{
      {"sized at the bound", "HTTP/1.1 200 OK\r\nContent-Length: 16\r\n\r\n", QByteArray(16, 'a'),
       State::complete},
      {"sized beyond it", "HTTP/1.1 200 OK\r\nContent-Length: 17\r\n\r\n", QByteArray(17, 'a'),
       State::malformed},
      {"chunks at the bound", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n",
       "8\r\naaaaaaaa\r\n8\r\naaaaaaaa\r\n0\r\n\r\n", State::complete},
      {"chunks beyond it", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n",
       "8\r\naaaaaaaa\r\n9\r\naaaaaaaaa\r\n0\r\n\r\n", State::malformed},
      {"to the end at the bound", "HTTP/1.1 200 OK\r\n\r\n", QByteArray(16, 'a'), State::complete},
      {"to the end beyond it", "HTTP/1.1 200 OK\r\n\r\n", QByteArray(17, 'a'), State::malformed},
  };
  for (const BoundCase& c : cases) {
    HttpResponseParser parser(16);
    for (const char byte : c.head + c.body) parser.feed(QByteArray(1, byte));
    EXPECT_EQ(parser.closed(), c.expected) << c.name;
    EXPECT_LE(parser.response().body.size(), 16) << c.name;
  }

  // Refused on the announcement, before any byte of the body arrives.
  HttpResponseParser announced(16);
  EXPECT_EQ(announced.feed("HTTP/1.1 200 OK\r\nContent-Length: 17\r\n\r\n"), State::malformed);
  HttpResponseParser chunk(16);
  EXPECT_EQ(chunk.feed("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                       "7fffffffffffffff\r\n"),
            State::malformed);
}

TEST(HttpResponseParserTest, EndlesslyManyHeaderFieldsAreRefused) {
  HttpResponseParser parser;
  parser.feed("HTTP/1.1 200 OK\r\n");
  const QByteArray fields = QByteArray("X-Filler: 0123456789\r\n").repeated(1000);
  HttpResponseParser::State state = HttpResponseParser::State::reading;
  // Some 20 MB of short fields; the parser must give up long before.
  for (int round = 0; round < 1000 && state == HttpResponseParser::State::reading; ++round) {
    state = parser.feed(fields);
  }
  EXPECT_EQ(state, HttpResponseParser::State::malformed);
  EXPECT_LT(parser.response().headers.size(), 100000);
}

TEST(HttpResponseParserTest, AnEndlessHeaderLineIsRefused) {
  HttpResponseParser parser;
  parser.feed("HTTP/1.1 200 OK\r\nX: ");
  EXPECT_EQ(parser.feed(QByteArray(70 * 1024, 'a')), HttpResponseParser::State::malformed);
}

}  // namespace
