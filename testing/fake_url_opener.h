#pragma once

#include <QList>
#include <QUrl>

#include "platform/url_opener.h"

// Records every address the app hands to the platform and answers as told.
class FakeUrlOpener : public UrlOpener {
 public:
  struct Call {
    QUrl url;
    LaunchMode mode;
  };

  QCoro::Task<bool> launchUrl(const QUrl& url, LaunchMode mode) override;

  QList<Call> calls;
  bool answer = true;
};
