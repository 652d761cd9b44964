#pragma once

#include <QWidget>

#include "quitter/usecase/community/api/language.h"

// A room's flag in a circle: a disc in the room's own colour with its code, the room's name as
// its accessible name.
class Flag : public QWidget {
  Q_OBJECT
 public:
  Flag(Language language, int size, QWidget* parent = nullptr);

  void setLanguage(const Language& language);
  const Language& language() const { return m_language; }
  QSize sizeHint() const override { return {m_size, m_size}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Language m_language;
  int m_size;
};
