#include "quitter/widgets/stat_icon.h"

#include <QVBoxLayout>
#include <cmath>

#include "common/widget/app_svg.h"
#include "quitter/data/current_quitter.h"
#include "quitter/data/quitter.h"
#include "quitter/widgets/currency_coin.h"

StatIcon::StatIcon(const QString& name, double size, bool lockScreen, QWidget* parent)
    : QWidget(parent) {
  setObjectName("stat_icon_" + name);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  if (name == QStringLiteral("money")) {
    std::optional<QuitterCurrency> currency;
    if (const auto& quitter = currentQuitter()) currency = quitter->currency();
    layout->addWidget(new CurrencyCoin(currency, size, coinColor(lockScreen)));
  } else {
    AppSvgOptions options;
    options.width = size;
    options.height = size;
    layout->addWidget(AppSvg::asset(assetFor(name, lockScreen), options));
  }
  const int side = static_cast<int>(std::ceil(size));
  setFixedSize(side, side);
}

QString StatIcon::assetFor(const QString& name, bool lockScreen) {
  return "packages/common/assets/home/" + QString(lockScreen ? "lock_" : "") + name + ".svg";
}

QColor StatIcon::coinColor(bool lockScreen) {
  if (!lockScreen) return QColor(255, 210, 0);
  QColor white(Qt::white);
  white.setAlphaF(0.38);
  return white;
}

#include "moc_stat_icon.cpp"
