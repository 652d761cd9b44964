#pragma once

#include <QList>
#include <QWidget>

#include "common/widget/marked_text.h"
#include "quitter/usecase/credentials/ui/legal/legal_block.h"

// Draws the blocks of a legal document in a column aligned to the start. Links in the texts
// are underlined and tappable; a tap hands the link's target on.
class LegalDocument : public QWidget {
  Q_OBJECT
 public:
  explicit LegalDocument(const QList<LegalBlock>& blocks, QWidget* parent = nullptr);

  // A block text cut into plain spans and links ("[label](target)"); `targets` gets the links'
  // targets in the order of their numbers.
  static QList<MarkedText::Span> linkSpans(const QString& text, QStringList& targets);

 signals:
  void linkTapped(const QString& target);

 private:
  QWidget* linkedText(const QString& text);
};
