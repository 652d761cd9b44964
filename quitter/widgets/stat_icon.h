#pragma once

#include <QMetaObject>
#include <QWidget>

class CurrencyCoin;

// The icon of a statistic on the home screen and the lock-screen previews: a coin in the stored
// currency for "money" (it follows a change of the currency, and of the language when no
// currency is stored), else the statistic's picture.
class StatIcon : public QWidget {
  Q_OBJECT
 public:
  StatIcon(const QString& name, double size, bool lockScreen = false, QWidget* parent = nullptr);

  // The picture of a statistic other than "money".
  static QString assetFor(const QString& name, bool lockScreen);
  // The coin's background: translucent white on the lock screen, else yellow.
  static QColor coinColor(bool lockScreen);

 protected:
  bool event(QEvent* event) override;

 private:
  void showStoredCurrency();

  CurrencyCoin* m_coin = nullptr;
  QMetaObject::Connection m_scopeConnection;
};
