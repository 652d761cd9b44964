#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

class NativeHost;
class PreferenceStore;

// The host's side of the "com.dornick.velmora/data" channel. On "quitter-updated" it publishes the
// quit data (the stored "quitter", or what the app sets) to the app group under "flutter.quitter",
// then asks for a reload of the widgets and a push to the watch through its two signals. The
// desktop has no Wear OS device: "launch-wear-app" and "install-wear-app" fail with
// "wear-os-not-available".
class NativeDataChannel : public QObject {
  Q_OBJECT
 public:
  static constexpr const char* kChannel = "com.dornick.velmora/data";

  NativeDataChannel(std::shared_ptr<PreferenceStore> preferences,
                    std::shared_ptr<PreferenceStore> appGroup, QObject* parent = nullptr);
  // Takes the handler off the channel.
  ~NativeDataChannel() override;

  // Answers the channel from now on.
  void install();

  // What "quitter-updated" publishes (none: no quit data); the stored text as it is until set.
  void setPublishedQuitter(std::function<std::optional<QString>()> publishedQuitter);
  // The quit data as "quitter-updated" would publish them now.
  std::optional<QString> publishedQuitter() const { return m_publishedQuitter(); }
  // Publishes as "quitter-updated" does when the app group's record is not what it would
  // publish (missing after an upgrade or a cleaned folder, or left from other data); true when
  // it published. Throws as "quitter-updated" does when the app group refuses the write.
  QCoro::Task<bool> publishIfStale();

 signals:
  void widgetReloadRequested();
  // The published quit data as JSON; empty when none are stored.
  void watchPushRequested(const QString& quitterJson);

 private:
  QCoro::Task<QVariant> handle(QString method);
  QCoro::Task<QVariant> publishQuitter();

  std::shared_ptr<PreferenceStore> m_appGroup;
  std::function<std::optional<QString>()> m_publishedQuitter;
  // The host it answers on, once installed: a registry reset may replace the host.
  QPointer<NativeHost> m_host;
};
