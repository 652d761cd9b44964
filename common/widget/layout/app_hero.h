#pragma once

#include <QString>
#include <QWidget>

// Marks a picture that two screens share under one tag. The page transitions of this app do
// not fly shared pictures between screens, so it shows its child in place.
class AppHero : public QWidget {
  Q_OBJECT
 public:
  AppHero(QString tag, QWidget* child, bool disabled = false, QWidget* parent = nullptr);

  // The tag, none when disabled.
  QString tag() const { return m_disabled ? QString() : m_tag; }

 private:
  QString m_tag;
  bool m_disabled;
};
