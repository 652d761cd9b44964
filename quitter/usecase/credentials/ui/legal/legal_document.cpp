/*
 * Lays out a list of legal blocks as one column of labels and reports taps on their links. Titles
 * and headings become plain labels, while paragraphs and list items go through linkedText(), which
 * has linkSpans() split the text into spans and collect the targets. A link span carries just a
 * number, the index of its target, and a tap turns it back into the target for linkTapped.
 */
#include "quitter/usecase/credentials/ui/legal/legal_document.h"

#include <QHBoxLayout>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <algorithm>

#include "common/theme/app_theme_data.h"
#include "common/widget/text/rich_text_label.h"

namespace {

AppTextStyle legalBodyStyle(const QWidget* widget) {
  return AppThemeData::of(widget).textTheme.bodyMedium;
}

ThemedTextLabel* legalPlainLabel(const QString& text, ThemedTextLabel::StyleOf style) {
  auto* label = new ThemedTextLabel(text, std::move(style));
  label->setWordWrap(true);
  return label;
}

}  // namespace

LegalDocument::LegalDocument(const QList<LegalBlock>& blocks, QWidget* parent) : QWidget(parent) {
  setObjectName("legal_document");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  for (const LegalBlock& block : blocks) {
    switch (block.type) {
      case LegalBlockType::title:
      case LegalBlockType::heading: {
        // Copied into the style lambda, which can run after the loop's block reference has ended.
        const bool title = block.type == LegalBlockType::title;
        column->addSpacing(16);
        auto* label = legalPlainLabel(block.text, [title](const QWidget* widget) {
          const AppTextTheme& theme = AppThemeData::of(widget).textTheme;
          return title ? theme.headlineSmall : theme.titleMedium;
        });
        label->setObjectName(title ? "legal_title" : "legal_heading");
        column->addWidget(label);
        column->addSpacing(8);
        break;
      }
      case LegalBlockType::paragraph:
        column->addWidget(linkedText(block.text));
        column->addSpacing(8);
        break;
      case LegalBlockType::listItem: {
        // The indent is 16 per level with the level held to 0 to 2, so level 2 gives 32 and level
        // 5 gives 32 as well.
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        // The layout puts the indent at the start in either reading direction.
        row->addSpacing(16 * std::clamp(block.level, 0, 2));
        // An item without a marker still gets an empty label, whose minimum width keeps its text
        // in line with its neighbours.
        auto* marker = legalPlainLabel(block.marker.value_or(QString()), legalBodyStyle);
        marker->setObjectName("legal_list_marker");
        marker->setWordWrap(false);
        marker->setMinimumWidth(24);
        marker->setAlignment(Qt::AlignLeading | Qt::AlignTop);
        row->addWidget(marker, 0, Qt::AlignTop);
        row->addSpacing(4);
        row->addWidget(linkedText(block.text), 1);
        column->addLayout(row);
        column->addSpacing(8);
        break;
      }
    }
  }
}

// Example: "See [terms](tos) now" gives plain "See ", link "terms" with number 0 and plain " now",
// and adds "tos" to the targets.
QList<MarkedText::Span> LegalDocument::linkSpans(const QString& text, QStringList& targets) {
  static const QRegularExpression link(QStringLiteral(R"(\[([^\]]+)\]\(([^)]+)\))"));
  QList<MarkedText::Span> spans;
  qsizetype from = 0;
  for (const QRegularExpressionMatch& match : link.globalMatch(text)) {
    // No empty span is made when a link opens the text or directly follows another.
    if (match.capturedStart() > from) {
      spans.append({MarkedText::Kind::plain, text.mid(from, match.capturedStart() - from)});
    }
    // The number is the list's size before the append below, so it equals the index the target is
    // about to get.
    spans.append({MarkedText::Kind::link, match.captured(1), static_cast<int>(targets.size())});
    targets.append(match.captured(2));
    from = match.capturedEnd();
  }
  // Text without a link becomes one plain span; empty text gives none.
  if (from < text.size()) spans.append({MarkedText::Kind::plain, text.mid(from)});
  return spans;
}

QWidget* LegalDocument::linkedText(const QString& text) {
  auto* label = new RichTextLabel(legalBodyStyle);
  label->setObjectName("legal_text");
  label->setWordWrap(true);
  label->setLinksUnderlined(true);
  QStringList targets;
  label->setSpans(linkSpans(text, targets));
  // The targets live with the label's connection and go with it.
  connect(label, &RichTextLabel::linkTapped, this, [this, targets](int number) {
    if (number >= 0 && number < targets.size()) emit linkTapped(targets[number]);
  });
  return label;
}

#include "moc_legal_document.cpp"
