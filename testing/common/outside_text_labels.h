#pragma once

#include <QLabel>
#include <QStringList>
#include <QWidget>

// What the labels under `root` make of an outside text that holds `markup` (say "<b>x</b>"):
// how many show it, and which of them would read it as markup instead of showing it as written.
// A label that writes its own markup shows an escaped copy ("&lt;b&gt;"), which is not counted.
struct OutsideTextLabels {
  int showing = 0;
  QStringList readingMarkup;
};

inline OutsideTextLabels outsideTextLabels(const QWidget* root, const QString& markup) {
  OutsideTextLabels result;
  for (const QLabel* label : root->findChildren<const QLabel*>()) {
    if (!label->text().contains(markup)) continue;
    ++result.showing;
    if (label->textFormat() == Qt::PlainText) continue;
    result.readingMarkup << (label->objectName().isEmpty()
                                 ? QString::fromLatin1(label->metaObject()->className())
                                 : label->objectName());
  }
  return result;
}
