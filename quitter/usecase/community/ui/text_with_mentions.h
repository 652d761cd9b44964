#pragma once

#include <QLabel>
#include <QList>

#include "quitter/usecase/community/api/text_element.h"

// A message text with its mentions set off (the signed-in member's in the accent colour) and its
// links underlined. The markup is built from escaped texts: what a member wrote never becomes
// markup, and a link's target is only the element's http(s) address, never the written text.
class TextWithMentions : public QLabel {
  Q_OBJECT
 public:
  explicit TextWithMentions(QList<ChatTextElement> elements, QWidget* parent = nullptr);

  // The markup for `elements` in the given colours.
  static QString markup(const QList<ChatTextElement>& elements, const QColor& mentionColor,
                        const QColor& ownMentionColor, const QColor& linkColor);
  // The address a link element opens: its normalised http or https address, else none.
  static QString linkTarget(const UrlElement& link);

 signals:
  void mentionTapped(const QString& nick);
  void linkTapped(const QString& url);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void rebuild();
  void onLinkActivated(const QString& href);

  QList<ChatTextElement> m_elements;
};
