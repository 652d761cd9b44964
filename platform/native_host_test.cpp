#include "platform/native_host.h"

#include <gtest/gtest.h>

#include "testing/wait_for_task.h"

#include "platform/event_channel.h"
#include "platform/method_channel.h"
#include "platform/platform_exception.h"

namespace {

TEST(NativeHostTest, AnsweredCallsReachTheirHandlerAndOthersFail) {
  NativeHost::instance().setMethodCallHandler(
      "test/echo", [](const QString& method, const QVariant& args) -> QCoro::Task<QVariant> {
        co_return method + ":" + args.toString();
      });
  EXPECT_EQ(waitForTask(MethodChannel("test/echo").invokeMethod("say", "hi")).toString(),
            QString("say:hi"));
  NativeHost::instance().setMethodCallHandler("test/echo", {});
  EXPECT_THROW(waitForTask(MethodChannel("test/echo").invokeMethod("say")),
               MissingPluginException);
}

TEST(NativeHostTest, StorageInfoAnswersFreeBytes) {
  const QVariant bytes =
      waitForTask(MethodChannel("storage_info").invokeMethod("getStorageFreeSpace"));
  EXPECT_GT(bytes.toLongLong(), 0);
}

TEST(NativeHostTest, EventsReachListenersOfTheirChannelAndTheHostSeesListenersComeAndGo) {
  QList<bool> listening;
  NativeHost::instance().setStreamHandler("test/events", [&](bool on) { listening << on; });
  QVariantList received;
  {
    EventChannel channel("test/events");
    EventChannel other("test/other");
    QObject::connect(&channel, &EventChannel::event, [&](const QVariant& v) { received << v; });
    QObject::connect(&other, &EventChannel::event, [&](const QVariant& v) { received << v; });
    NativeHost::instance().emitEvent("test/events", 42);
  }
  NativeHost::instance().setStreamHandler("test/events", {});
  EXPECT_EQ(received, QVariantList{42});
  EXPECT_EQ(listening, (QList<bool>{true, false}));
}

}  // namespace
