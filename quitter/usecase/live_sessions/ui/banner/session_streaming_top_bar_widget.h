#pragma once

#include <QColor>
#include <memory>
#include <optional>

#include "common/widget/localized_widget.h"

class AppTopBanner;
class LiveSessionBannerChangeNotifier;
class QVBoxLayout;

// The home's live-session banner: a session streaming now (watch it) or a question-and-answer
// session about to start (ask now), as the banner's state says; a tap opens the session.
class SessionStreamingTopBarWidget : public LocalizedWidget {
  Q_OBJECT
 public:
  static constexpr char32_t kIcon = 0xE457;
  static inline const QColor kStreamingColor{0xFF, 0x50, 0x50};
  static inline const QColor kUpcomingColor{0x24, 0x28, 0x5B};

  explicit SessionStreamingTopBarWidget(std::shared_ptr<LiveSessionBannerChangeNotifier> banner,
                                        QWidget* parent = nullptr);

  // The message for the minutes left; none: streaming now.
  static QString message(const AppLocalizations& texts, std::optional<int> minutes);

 protected:
  void retranslate(const AppLocalizations& texts) override;

 private:
  void rebuild();
  void openSession();

  std::shared_ptr<LiveSessionBannerChangeNotifier> m_banner;
  const AppLocalizations* m_texts = nullptr;
  QVBoxLayout* m_layout;
  AppTopBanner* m_shown = nullptr;
};
