#include "platform/share_sheet.h"

#include <gtest/gtest.h>

#include <QCoro/QCoroFuture>
#include <QPromise>

#include "platform/url_opener.h"
#include "testing/wait_for_task.h"

namespace {

// Holds every opening until released, as a desktop handler that takes its time would.
class HeldUrlOpener : public UrlOpener {
 public:
  HeldUrlOpener() { m_release.start(); }

  QCoro::Task<bool> launchUrl(const QUrl& url, LaunchMode) override {
    opened.append(url);
    const QFuture<void> released = m_release.future();
    co_await released;
    co_return true;
  }
  void release() { m_release.finish(); }

  QList<QUrl> opened;

 private:
  QPromise<void> m_release{};
};

TEST(ShareSheetTest, ASheetNobodyKeepsStillHandsOverEveryFile) {
  auto opener = std::make_shared<HeldUrlOpener>();
  auto sheet = std::make_shared<ShareSheet>(opener);
  QCoro::Task<> sharing =
      sheet->shareFiles(QStringList{"/tmp/a.png", "/tmp/b.png"}, std::nullopt, QRect());
  sheet.reset();
  opener->release();
  waitForTask(std::move(sharing));
  EXPECT_EQ(opener->opened,
            (QList<QUrl>{QUrl::fromLocalFile("/tmp/a.png"), QUrl::fromLocalFile("/tmp/b.png")}));
}

}  // namespace
