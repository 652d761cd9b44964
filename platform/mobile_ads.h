#pragma once

#include <QCoro/QCoroTask>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <stdexcept>

// An ad that could not be loaded or shown, with the ad network's error code.
class AdException : public std::runtime_error {
 public:
  AdException(int code, const QString& message)
      : std::runtime_error(message.toStdString()), m_code(code), m_message(message) {}
  int code() const { return m_code; }
  const QString& message() const { return m_message; }

 private:
  int m_code;
  QString m_message;
};

// A loaded full-screen ad. Its callbacks are set before `show`.
class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;
  virtual void show() = 0;
  virtual void dispose() = 0;

  std::function<void()> onShown;
  std::function<void()> onDismissed;
  std::function<void(int code)> onFailedToShow;
};

// The mobile ads service. The desktop reaches no ad network: it starts, and every ad request
// ends without an ad ("no fill", code 3). No request leaves the machine.
class MobileAds {
 public:
  static constexpr int kNoFill = 3;

  virtual ~MobileAds() = default;

  virtual QCoro::Task<> initialize();
  virtual void setTestDeviceIds(const QStringList& ids);
  virtual void setAppMuted(bool muted);
  // Fail with AdException.
  virtual QCoro::Task<std::shared_ptr<InterstitialAd>> loadInterstitial(const QString& unitId);
  virtual QCoro::Task<> loadBanner(const QString& unitId, QSize size,
                                   const QStringList& keywords);
  // The ad network's inspector of the app's ad set-up (developer tools); fails with
  // AdException where it cannot open.
  virtual QCoro::Task<> openAdInspector();

  QStringList testDeviceIds() const { return m_testDeviceIds; }
  bool isAppMuted() const { return m_appMuted; }

 private:
  QStringList m_testDeviceIds;
  bool m_appMuted = false;
};
