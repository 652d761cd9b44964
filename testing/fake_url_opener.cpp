#include "testing/fake_url_opener.h"

QCoro::Task<bool> FakeUrlOpener::launchUrl(const QUrl& url, LaunchMode mode) {
  calls.append({url, mode});
  co_return answer;
}
