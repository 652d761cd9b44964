/*
 * Shows a currency coin or a picture inside a fixed square, depending on the icon's name.
 */
#include "quitter/usecase/settings/companions/preview_stat_icon.h"

#include <QVBoxLayout>
#include <cmath>

#include "common/widget/app_svg.h"
#include "quitter/data/current_quitter.h"
#include "quitter/data/quitter.h"
#include "quitter/usecase/settings/settings_assets.h"
#include "quitter/widgets/currency_coin.h"

PreviewStatIcon::PreviewStatIcon(const QString& icon, double size, QColor coinColor,
                                 QWidget* parent)
    : QWidget(parent) {
  initSettingsAssets();
  setObjectName("preview_stat_icon_" + icon);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  if (icon == QStringLiteral("money")) {
    // Stays empty when there is no local quit data, and the coin is then created without a
    // currency.
    std::optional<QuitterCurrency> currency;
    if (const auto& quitter = currentQuitter()) currency = quitter->currency();
    layout->addWidget(new CurrencyCoin(currency, size, coinColor));
  } else {
    AppSvgOptions options;
    options.width = size;
    options.height = size;
    // The name is part of the path, so "flame" loads flame.svg and a new name needs a picture of
    // the same name.
    layout->addWidget(
        AppSvg::asset("packages/common/assets/settings/widgets/" + icon + ".svg", options));
  }
  // Rounded up so that a fractional size is not cut off: 17.5 gives a side of 18.
  const int side = static_cast<int>(std::ceil(size));
  setFixedSize(side, side);
}

#include "moc_preview_stat_icon.cpp"
