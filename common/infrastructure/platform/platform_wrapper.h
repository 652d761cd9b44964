#pragma once

#include <QObject>
#include <optional>

enum class WrappedPlatform { iOS, android, macOS };

// Which platform the app behaves as. The real platform of this build is iOS (the look and the
// "os" the back end sees); $VELMORA_PLATFORM ("ios", "android", "macos") picks another, and the
// developer menu's override beats both for the rest of the process.
class PlatformWrapper : public QObject {
  Q_OBJECT
 public:
  explicit PlatformWrapper(QObject* parent = nullptr);

  bool isIOS() const { return is(WrappedPlatform::iOS); }
  bool isAndroid() const { return is(WrappedPlatform::android); }
  bool isMacOS() const { return is(WrappedPlatform::macOS); }
  bool isApple() const { return isIOS() || isMacOS(); }
  bool needsCupertinoUi() const { return isIOS() || isMacOS(); }

  // Absent clears the override. Listeners hear every call, also when nothing changes.
  void overrideWrappedPlatform(std::optional<WrappedPlatform> platform);
  std::optional<WrappedPlatform> wrappedPlatformOverride() const { return m_override; }

 signals:
  void changed();

 private:
  bool is(WrappedPlatform platform) const;
  std::optional<WrappedPlatform> m_real;
  std::optional<WrappedPlatform> m_override;
};
