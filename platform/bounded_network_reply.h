#pragma once

#include <QCoro/QCoroTask>
#include <QtGlobal>
#include <chrono>

class QNetworkReply;

// How a reply awaited within bounds ended.
enum class BoundedReplyEnd { finished, tooLarge, timedOut };

// Waits until the reply finishes within its bounds. It is aborted as soon as its body, as
// declared or as received, passes `maxBytes` (Qt never holds more than that of it), or when it
// has not finished after `deadline`, however its bytes trickle in. A reply that finished may
// still have failed: its error says so.
QCoro::Task<BoundedReplyEnd> awaitBoundedReply(QNetworkReply* reply, qint64 maxBytes,
                                               std::chrono::milliseconds deadline);
