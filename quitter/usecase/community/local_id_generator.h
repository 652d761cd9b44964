#pragma once

#include <QString>

// Random ids of the chat: the local id a post carries and the poll tokens.
class LocalIdGenerator {
 public:
  static constexpr int kLocalIdLength = 16;
  static constexpr int kPollTokenLength = 5;
  static const QString& alphabet();

  // Each character drawn independently and uniformly from the 75 of `alphabet()`.
  static QString generate(int length = kLocalIdLength);
};
