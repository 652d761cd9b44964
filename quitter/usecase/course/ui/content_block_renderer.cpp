#include "quitter/usecase/course/ui/content_block_renderer.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "common/theme/app_feature_colors.h"
#include "common/theme/app_theme_data.h"
#include "common/widget/layout/phone_scrolling.h"
#include "platform/scheduler.h"
#include "platform/service_registry.h"
#include "quitter/usecase/course/data/inline_markdown.h"
#include "quitter/usecase/course/dictionary/dictionary_api_call.h"
#include "quitter/usecase/course/dictionary/dictionary_lookup.h"
#include "quitter/usecase/course/ui/dictionary_bottom_sheets.h"
#include "quitter/usecase/course/ui/selectable_text_block.h"

namespace {

// A rounded box with a fill and, for quotes, a bar on the start side.
class CourseBlockBox : public QWidget {
 public:
  CourseBlockBox(QWidget* content, QColor fill, std::optional<QColor> bar)
      : m_fill(fill), m_bar(bar) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(m_bar ? 16 : 12, 12, 12, 12);
    layout->addWidget(content);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 8, 8);
    painter.fillPath(path, m_fill);
    if (m_bar) {
      painter.setClipPath(path);
      const int x = layoutDirection() == Qt::RightToLeft ? width() - 4 : 0;
      painter.fillRect(QRect(x, 0, 4, height()), *m_bar);
    }
  }

 private:
  QColor m_fill;
  std::optional<QColor> m_bar;
};

QLabel* courseScaleEnd(const QString& text) {
  auto* label = new QLabel;
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
  return label;
}

// The scale: low label, a line filling the width, high label.
QWidget* courseScaleBlock(const QString& text, const QColor& lineColor) {
  const QStringList parts = text.split('|');
  auto* scale = new QWidget;
  scale->setObjectName("course_scale");
  auto* row = new QHBoxLayout(scale);
  row->setContentsMargins(24, 12, 24, 24);
  row->setSpacing(12);
  row->addWidget(courseScaleEnd(parts.value(0)));
  auto* line = new QFrame;
  line->setFixedHeight(1);
  line->setStyleSheet(QStringLiteral("background:%1").arg(lineColor.name()));
  row->addWidget(line, 1);
  row->addWidget(courseScaleEnd(parts.value(1)));
  return scale;
}

QFont courseFont(const QFont& base, double size, int weight) {
  QFont font = base;
  font.setPixelSize(qRound(size));
  font.setWeight(static_cast<QFont::Weight>(weight));
  return font;
}

}  // namespace

ContentBlockRenderer::ContentBlockRenderer(const QList<ContentBlock>& blocks, QWidget* header,
                                           QWidget* footer, const QString& language,
                                           QWidget* parent)
    : AppScrollArea(nullptr, parent),
      m_fullText(fullText(blocks)),
      m_sheets(std::make_unique<DictionaryBottomSheets>(this)),
      m_lookup(new DictionaryLookup(
          Scheduler::current(), [] { return getIt<DictionaryApiCall>(); }, m_sheets.get(),
          language, this)) {
  setObjectName("content_block_renderer");
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(16, 16, 16, 16);
  column->setSpacing(0);
  if (header) {
    column->addSpacing(8);
    column->addWidget(header);
    column->addSpacing(12);
  }
  for (const ContentBlock& block : blocks) {
    if (QWidget* widget = blockWidget(block)) column->addWidget(widget);
  }
  if (footer) {
    column->addSpacing(16);
    column->addWidget(footer);
  }
  column->addStretch(1);
  setContent(content);
}

ContentBlockRenderer::~ContentBlockRenderer() = default;

QString ContentBlockRenderer::fullText(const QList<ContentBlock>& blocks) {
  QString text;
  for (const ContentBlock& block : blocks) {
    text += block.text + ' ';
    if (!block.items) continue;
    for (const ListItem& item : *block.items) {
      for (const ContentBlock& inner : item.blocks) text += inner.text + ' ';
    }
  }
  return text;
}

QString ContentBlockRenderer::withArrows(QString text) {
  return text.replace(QStringLiteral("->"), QStringLiteral("➜"))
      .replace(QStringLiteral("→"), QStringLiteral("➜"))
      .replace(QStringLiteral("<-"), QStringLiteral("⬅"))
      .replace(QStringLiteral("←"), QStringLiteral("⬅"));
}

QWidget* ContentBlockRenderer::textBlock(const QString& html, const QFont& font) {
  auto* text = new SelectableTextBlock(html, font);
  connect(text, &SelectableTextBlock::selectedPart, m_lookup,
          [this](const QString& part) { m_lookup->selectionChanged(part, m_fullText); });
  return text;
}

QWidget* ContentBlockRenderer::blockWidget(const ContentBlock& block) {
  const AppThemeData& theme = AppThemeData::of(this);
  const QFont base = font();
  const QColor codeFill = theme.colorScheme.surfaceContainerHighest;
  const auto emphasis = [&](const QString& text) {
    return inlineMarkdownHtml(withArrows(text), theme.isDark(), codeFill);
  };
  const auto spaced = [](QWidget* inner, int above, int below) {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, above, 0, below);
    layout->addWidget(inner);
    return box;
  };
  const auto heading = [&](double size, int above, int below) {
    return spaced(textBlock(block.text.toHtmlEscaped(), courseFont(base, size, 700)), above, below);
  };
  switch (block.type) {
    case ContentBlockType::heading1: return heading(28, 8, 16);
    case ContentBlockType::heading2: return heading(22, 16, 12);
    case ContentBlockType::heading3: return heading(16, 12, 8);
    case ContentBlockType::heading4: return heading(14, 10, 6);
    case ContentBlockType::paragraph:
      return spaced(textBlock(emphasis(block.text), courseFont(base, 14, 400)), 0, 12);
    case ContentBlockType::list: {
      auto* list = new QWidget;
      auto* column = new QVBoxLayout(list);
      column->setContentsMargins(0, 0, 0, 12);
      column->setSpacing(4);
      for (const ListItem& item : block.items.value_or(QList<ListItem>())) {
        if (item.blocks.isEmpty()) continue;
        auto* row = new QHBoxLayout;
        row->setSpacing(12);
        auto* bullet = new QLabel(QStringLiteral("•"));
        bullet->setFixedWidth(16);
        row->addWidget(bullet, 0, Qt::AlignTop);
        auto* stack = new QVBoxLayout;
        for (const ContentBlock& inner : item.blocks) {
          stack->addWidget(inner.type == ContentBlockType::blockquote
                               ? blockWidget(inner)
                               : textBlock(emphasis(inner.text), courseFont(base, 14, 400)));
        }
        row->addLayout(stack, 1);
        column->addLayout(row);
      }
      return list;
    }
    case ContentBlockType::blockquote: {
      QColor fill = codeFill;
      fill.setAlphaF(0.3);
      auto* box = new CourseBlockBox(textBlock(emphasis(block.text), courseFont(base, 14, 400)),
                                     fill, theme.colorScheme.primary);
      box->setObjectName("course_blockquote");
      return spaced(box, 8, 16);
    }
    case ContentBlockType::code: {
      QColor fill = codeFill;
      fill.setAlphaF(0.5);
      QFont mono = courseFont(base, 14, 400);
      mono.setFamily(QStringLiteral("monospace"));
      auto* text = new SelectableTextBlock(block.text.toHtmlEscaped(), mono);
      text->setLineWrapMode(QTextEdit::NoWrap);
      PhoneScrolling::install(text);
      return spaced(new CourseBlockBox(text, fill, std::nullopt), 0, 12);
    }
    case ContentBlockType::divider: {
      auto* line = new QFrame;
      line->setFixedHeight(1);
      line->setStyleSheet(QStringLiteral("background:%1").arg(theme.dividerColor.name()));
      return spaced(line, 16, 16);
    }
    case ContentBlockType::scale:
      return courseScaleBlock(block.text, secondaryTextAdaptive(this));
  }
  return nullptr;
}

#include "moc_content_block_renderer.cpp"
