#include "common/widget/webview/web_engine_view_controller.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include "common/widget/webview/webview_screen.h"
#include "testing/wait_for_task.h"

namespace {

// Chromium runs without its sandbox and GPU here (root, offscreen); both must be set before the
// application starts.
const bool kEngineSetUp = [] {
  qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu");
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  return true;
}();

// Serves two small pages on 127.0.0.1: the first sets the title from a script and has a link
// to the second.
class PageServer : public QTcpServer {
 public:
  PageServer() {
    connect(this, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* socket = nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, socket, [socket] {
          const QByteArray request = socket->readAll();
          const QByteArray path = request.split(' ').value(1);
          QByteArray body;
          if (path == "/one") {
            body =
                "<html><head><title>one</title></head><body>"
                "<script>document.title = 'script ran';</script>"
                "<a id='next' href='/two'>next</a></body></html>";
          } else {
            body = "<html><head><title>two</title></head><body>two</body></html>";
          }
          socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " +
                        QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
          socket->disconnectFromHost();
        });
      }
    });
    listen(QHostAddress::LocalHost);
  }
  QUrl url(const QString& path) const {
    return QUrl(QString("http://127.0.0.1:%1%2").arg(serverPort()).arg(path));
  }
};

}  // namespace

// The engine's view, read through its properties and signals: the test links no web engine and
// loads the plug-in as the app does.
TEST(WebEngineViewController, LoadsARealPageRunsItsScriptAndKeepsTheHistory) {
  ASSERT_TRUE(kEngineSetUp);
  PageServer server;
  ASSERT_TRUE(server.isListening());
  WebEngineViewController controller;
  ASSERT_EQ(controller.unavailableReason(), std::nullopt);
  controller.setJavaScriptMode(JavaScriptMode::unrestricted);
  QList<QUrl> asked;
  controller.setNavigationDelegate([&asked](const QUrl& url, bool isMainFrame) {
    if (isMainFrame) asked << url;
    return WebViewScreen::allowsNavigation(url, isMainFrame);
  });
  QWidget* view = controller.view();
  view->resize(400, 300);
  view->show();
  QSignalSpy finished(&controller, &WebViewController::pageFinished);

  controller.loadRequest(server.url("/one"));
  ASSERT_TRUE(finished.wait(30000));
  EXPECT_EQ(view->property("title").toString(), "script ran");
  EXPECT_FALSE(waitForTask(controller.canGoBack()));

  controller.loadRequest(server.url("/two"));
  ASSERT_TRUE(finished.wait(30000));
  EXPECT_TRUE(waitForTask(controller.canGoBack()));
  EXPECT_FALSE(waitForTask(controller.canGoForward()));
  controller.goBack();
  ASSERT_TRUE(finished.wait(30000));
  EXPECT_EQ(view->property("url").toUrl(), server.url("/one"));
  EXPECT_TRUE(waitForTask(controller.canGoForward()));

  // A refused address never loads and reports nothing; the page stays where it was.
  QSignalSpy started(&controller, &WebViewController::pageStarted);
  QSignalSpy failed(&controller, &WebViewController::webResourceError);
  QSignalSpy viewLoadEnded(view, SIGNAL(loadFinished(bool)));
  controller.loadRequest(QUrl("file:///etc/hostname"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return asked.contains(QUrl("file:///etc/hostname")); }, 30000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !viewLoadEnded.isEmpty(); }, 30000));
  EXPECT_TRUE(started.isEmpty());
  EXPECT_TRUE(failed.isEmpty());
  EXPECT_EQ(view->property("title").toString(), "script ran");
  EXPECT_EQ(view->property("url").toUrl(), server.url("/one"));
}

TEST(WebEngineViewController, WithoutThePluginItSaysWhyAndLoadsNothing) {
  QTemporaryDir empty;
  QTemporaryDir notAPlugin;
  QFile bogus(QDir(notAPlugin.path()).filePath(WebEngineLoader::kFileName));
  ASSERT_TRUE(bogus.open(QIODevice::WriteOnly));
  bogus.write("not a shared object");
  bogus.close();
  struct Case {
    QStringList folders;
    QString reasonMentions;
  };
  const Case cases[] = {
      {{empty.path()}, empty.path()},
      {{empty.path(), notAPlugin.path()}, bogus.fileName()},
  };
  for (const Case& c : cases) {
    WebEngineViewController controller{WebEngineLoader(c.folders)};
    ASSERT_TRUE(controller.unavailableReason().has_value());
    EXPECT_TRUE(controller.unavailableReason()->contains(c.reasonMentions))
        << controller.unavailableReason()->toStdString();
    ASSERT_NE(controller.view(), nullptr);
    QSignalSpy started(&controller, &WebViewController::pageStarted);
    controller.setJavaScriptMode(JavaScriptMode::unrestricted);
    controller.loadRequest(QUrl("https://help.example/"));
    controller.goBack();
    EXPECT_FALSE(waitForTask(controller.canGoBack()));
    EXPECT_TRUE(started.isEmpty());
  }
}

TEST(WebEngineLoader, AsRootItRefusesUnlessTheSandboxWasTurnedOff) {
  const QByteArray savedFlags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
  struct Case {
    bool isRoot;
    const char* disableSandbox;  // null: unset
    const char* flags;
    bool refused;
  };
  const Case cases[] = {
      {false, nullptr, "", false},
      {true, nullptr, "", true},
      {true, nullptr, "--disable-gpu --no-sandboxes", true},
      {true, nullptr, "--disable-gpu --no-sandbox", false},
      {true, "1", "", false},
  };
  for (const Case& c : cases) {
    if (c.disableSandbox) {
      qputenv("QTWEBENGINE_DISABLE_SANDBOX", c.disableSandbox);
    } else {
      qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
    }
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", c.flags);
    const QString reason = WebEngineLoader::refusalAsRoot(c.isRoot);
    EXPECT_EQ(!reason.isEmpty(), c.refused) << c.isRoot << " " << c.flags;
    if (c.refused) EXPECT_TRUE(reason.contains("QTWEBENGINE_DISABLE_SANDBOX"));
  }
  qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
  qputenv("QTWEBENGINE_CHROMIUM_FLAGS", savedFlags);
}
