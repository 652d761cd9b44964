/*
 * Builds a card from a title row, a preview and a button-like caption, and reports a tap together
 * with the provider name. The whole card is the tap target; the caption takes no input of its own.
 * The content is put together first, then handed to the card, which fills this widget.
 */
#include "quitter/usecase/settings/companions/widget_item.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "common/theme/app_feature_colors.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/button/app_text_button.h"
#include "common/widget/layout/app_card.h"

WidgetItem::WidgetItem(const QString& title, const QString& sizeLabel, QString providerName,
                       QWidget* preview, const QString& buttonText,
                       std::function<void(const QString& providerName)> onTap, QWidget* parent)
    : QWidget(parent), m_providerName(std::move(providerName)) {
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  auto* titleRow = new QHBoxLayout;
  titleRow->setSpacing(8);
  auto* heading = new ThemedTextLabel(
      title, [](const QWidget* w) { return AppThemeData::of(w).textTheme.titleMedium; });
  // Both texts sit on one baseline although their styles differ in size.
  titleRow->addWidget(heading, 0, Qt::AlignBaseline);
  auto* size = new ThemedTextLabel(sizeLabel, [](const QWidget* w) {
    return AppThemeData::of(w).textTheme.bodySmall.merge(
        AppTextStyle{.color = secondaryTextAdaptive(w)});
  });
  titleRow->addWidget(size, 0, Qt::AlignBaseline);
  titleRow->addStretch();
  column->addLayout(titleRow);
  column->addSpacing(16);
  // The preview must not be null. Adding it to the column makes it a child of the card's content,
  // which deletes it in the end.
  preview->setMaximumHeight(200);
  column->addWidget(preview, 0, Qt::AlignHCenter);
  column->addSpacing(8);
  // The button only shows what a tap on the card does: the card takes the tap.
  auto* button = new AppTextButton(buttonText, [] {});
  // Mouse events pass on to the card below, and without focus the keyboard cannot reach the empty
  // handler either.
  button->setAttribute(Qt::WA_TransparentForMouseEvents);
  button->setFocusPolicy(Qt::NoFocus);
  auto* buttonRow = new QHBoxLayout;
  buttonRow->addStretch();
  buttonRow->addWidget(button);
  column->addLayout(buttonRow);

  // The constructor's parameter was moved from in the initialiser list, so the member is read from
  // here on. The lambda keeps its own copy of the name. onTap must hold a function, as calling an
  // empty one throws.
  const QString provider = m_providerName;
  auto* card = new AppCard(content, [onTap = std::move(onTap), provider] { onTap(provider); },
                           QMargins(16, 16, 16, 16), QMargins(16, 8, 16, 8));
  card->setObjectName("widget_item_" + m_providerName);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(card);
}

#include "moc_widget_item.cpp"
