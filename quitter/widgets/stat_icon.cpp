#include "quitter/widgets/stat_icon.h"

#include <QVBoxLayout>
#include <cmath>

#include "common/scope/app_scope.h"
#include "common/widget/app_svg.h"
#include "quitter/data/current_quitter.h"
#include "quitter/data/quitter.h"
#include "quitter/data/quitter_change_notifier.h"
#include "quitter/widgets/currency_coin.h"

StatIcon::StatIcon(const QString& name, double size, bool lockScreen, QWidget* parent)
    : QWidget(parent) {
  setObjectName("stat_icon_" + name);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  if (name == QStringLiteral("money")) {
    std::optional<QuitterCurrency> currency;
    if (const auto& quitter = currentQuitter()) currency = quitter->currency();
    m_coin = new CurrencyCoin(currency, size, coinColor(lockScreen));
    layout->addWidget(m_coin);
    connect(QuitterChangeNotifier::instance().get(), &QuitterChangeNotifier::changed, this,
            &StatIcon::showStoredCurrency);
  } else {
    AppSvgOptions options;
    options.width = size;
    options.height = size;
    layout->addWidget(AppSvg::asset(assetFor(name, lockScreen), options));
  }
  const int side = static_cast<int>(std::ceil(size));
  setFixedSize(side, side);
}

void StatIcon::showStoredCurrency() {
  std::optional<QuitterCurrency> currency;
  if (const auto& quitter = currentQuitter()) currency = quitter->currency();
  m_coin->setCurrency(currency);
}

bool StatIcon::event(QEvent* event) {
  if (m_coin && (event->type() == QEvent::Polish || event->type() == QEvent::ParentChange)) {
    disconnect(m_scopeConnection);
    m_scopeConnection =
        connect(AppScope::of(this), &AppScope::localizationsChanged, this, &StatIcon::showStoredCurrency);
  }
  return QWidget::event(event);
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
