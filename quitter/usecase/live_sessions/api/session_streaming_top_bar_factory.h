#pragma once

#include <QWidget>
#include <functional>

// Makes the home's live-session banner, which follows LiveSessionBannerChangeNotifier by itself;
// registered by the live sessions feature.
class SessionStreamingTopBarFactory {
 public:
  using Make = std::function<QWidget*()>;
  explicit SessionStreamingTopBarFactory(Make make) : m_make(std::move(make)) {}

  QWidget* create() const { return m_make(); }

 private:
  Make m_make;
};
