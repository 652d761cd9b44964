#include "platform/bounded_network_reply.h"

#include <QCoro/QCoroNetworkReply>
#include <QNetworkReply>
#include <QTimer>
#include <memory>

QCoro::Task<BoundedReplyEnd> awaitBoundedReply(QNetworkReply* reply, qint64 maxBytes,
                                               std::chrono::milliseconds deadline) {
  const auto end = std::make_shared<BoundedReplyEnd>(BoundedReplyEnd::finished);
  const auto giveUp = [reply, end](BoundedReplyEnd why) {
    if (reply->isFinished()) return;
    *end = why;
    reply->abort();
  };
  const auto checkSize = [reply, maxBytes, giveUp] {
    const QVariant declared = reply->header(QNetworkRequest::ContentLengthHeader);
    if ((declared.isValid() && declared.toLongLong() > maxBytes) ||
        reply->bytesAvailable() > maxBytes) {
      giveUp(BoundedReplyEnd::tooLarge);
    }
  };
  reply->setReadBufferSize(maxBytes + 1);
  QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, checkSize);
  QObject::connect(reply, &QNetworkReply::readyRead, reply, checkSize);
  QTimer::singleShot(deadline, reply, [giveUp] { giveUp(BoundedReplyEnd::timedOut); });
  if (!reply->isFinished()) co_await reply;
  co_return *end;
}
