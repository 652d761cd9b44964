#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>
#include <functional>
#include <memory>

#include "quitter/share/social_network.h"
#include "quitter/usecase/cravings/tips/tip_of_the_day.h"

// One released tip with its illustration, shared as a picture with a text for the chosen
// network.
class TipOfTheDayDetailScreen : public QWidget {
  Q_OBJECT
 public:
  explicit TipOfTheDayDetailScreen(const TipOfTheDay& tip, QWidget* parent = nullptr);

  const TipOfTheDay& tip() const { return m_tip; }

  void onShare();
  void onShareLongTap();
  void onShareOnTikTok();
  void onShareOnFacebook();
  void onShareOnInstagram();
  void onShareOnX();

  // Checks the free disk space (an error dialog when there is none) and prepares the logo; then
  // makes the picture's widget on demand.
  QCoro::Task<std::function<std::unique_ptr<QWidget>()>> generateSharedWidget();

 private:
  enum class ShareFlow { sheet, preview, network };

  void startShare(SocialNetwork network, ShareFlow flow);
  QCoro::Task<> shareTip(SocialNetwork network, ShareFlow flow);
  QString shareText(SocialNetwork network) const;

  TipOfTheDay m_tip;
};
