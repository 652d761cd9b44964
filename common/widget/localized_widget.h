#pragma once

#include <QMetaObject>
#include <QWidget>

class AppLocalizations;

// A widget whose texts come from the catalogue of the place it sits in: they are set again
// when it gets there (or moves) and when the app's language changes.
class LocalizedWidget : public QWidget {
  Q_OBJECT
 protected:
  explicit LocalizedWidget(QWidget* parent = nullptr);

  virtual void retranslate(const AppLocalizations& texts) = 0;
  bool event(QEvent* event) override;

 private:
  QMetaObject::Connection m_scopeConnection;
};
