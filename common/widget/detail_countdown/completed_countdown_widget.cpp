#include "common/widget/detail_countdown/completed_countdown_widget.h"

#include <QLayout>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/infrastructure/platform/platform_wrapper.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/app_texts.h"
#include "common/widget/button/app_flat_button.h"
#include "common/widget/detail_countdown/share_controls.h"
#include "common/widget/layout/app_container.h"
#include "common/widget/layout/wrap_layout.h"
#include "platform/service_registry.h"

namespace {

constexpr int kRunSpacing = 16;

bool sharesToSocialApps() {
  auto& registry = ServiceRegistry::instance();
  const auto platform = registry.isRegistered<PlatformWrapper>()
                            ? registry.get<PlatformWrapper>()
                            : std::make_shared<PlatformWrapper>();
  return platform->isAndroid() || platform->isIOS();
}

// The heading at the start and the controls at the end on one line when both fit; otherwise
// the controls go under the heading, still at the end.
class HeadingAndControlsLayout : public QLayout {
 public:
  explicit HeadingAndControlsLayout(QWidget* parent) : QLayout(parent) {
    setContentsMargins(0, 0, 0, 0);
  }
  ~HeadingAndControlsLayout() override {
    while (QLayoutItem* item = takeAt(0)) delete item;
  }
  void addItem(QLayoutItem* item) override { m_items.append(item); }
  int count() const override { return static_cast<int>(m_items.size()); }
  QLayoutItem* itemAt(int i) const override { return m_items.value(i); }
  QLayoutItem* takeAt(int i) override {
    return i >= 0 && i < m_items.size() ? m_items.takeAt(i) : nullptr;
  }
  Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override { return arrange(QRect(0, 0, width, 0), false); }
  QSize sizeHint() const override {
    const QSize heading = m_items[0]->sizeHint();
    const QSize controls = m_items[1]->sizeHint();
    return {heading.width() + controls.width(), std::max(heading.height(), controls.height())};
  }
  QSize minimumSize() const override { return {0, 0}; }
  void setGeometry(const QRect& rect) override {
    QLayout::setGeometry(rect);
    arrange(rect, true);
  }

 private:
  int heightOf(const QLayoutItem* item, int width) const {
    return item->hasHeightForWidth() ? item->heightForWidth(width) : item->sizeHint().height();
  }
  int arrange(const QRect& rect, bool apply) const {
    const bool rtl = parentWidget()->isRightToLeft();
    QLayoutItem* heading = m_items[0];
    QLayoutItem* controls = m_items[1];
    const int controlsWidth = std::min(controls->sizeHint().width(), rect.width());
    const int headingWidth = std::min(heading->sizeHint().width(), rect.width());
    const bool together = headingWidth + controlsWidth <= rect.width();
    const int headingHeight = heightOf(heading, headingWidth);
    const int controlsHeight = heightOf(controls, controlsWidth);
    const int controlsTop = together ? rect.y() : rect.y() + headingHeight + kRunSpacing;
    if (apply) {
      const int headingX = rtl ? rect.right() + 1 - headingWidth : rect.x();
      const int controlsX = rtl ? rect.x() : rect.right() + 1 - controlsWidth;
      heading->setGeometry(QRect(headingX, rect.y(), headingWidth, headingHeight));
      controls->setGeometry(QRect(controlsX, controlsTop, controlsWidth, controlsHeight));
    }
    return together ? std::max(headingHeight, controlsHeight)
                    : headingHeight + kRunSpacing + controlsHeight;
  }

  QList<QLayoutItem*> m_items;
};

QWidget* heading(const QString& title, const QString& subtitle) {
  auto* box = new QWidget;
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  auto* titleLabel = new ThemedTextLabel(title, [](const QWidget* w) {
    AppTextStyle style = AppThemeData::of(w).textTheme.titleLarge;
    style.size = 18;
    style.weight = 600;
    return style;
  });
  titleLabel->setObjectName("completed_countdown_title");
  titleLabel->setWordWrap(false);
  auto* subtitleLabel = new ThemedTextLabel(
      subtitle, [](const QWidget* w) { return AppThemeData::of(w).textTheme.bodySmall; });
  subtitleLabel->setObjectName("completed_countdown_subtitle");
  subtitleLabel->setWordWrap(false);
  column->addWidget(titleLabel);
  column->addSpacing(4);
  column->addWidget(subtitleLabel);
  return box;
}

}  // namespace

CompletedCountdownWidget::CompletedCountdownWidget(const QString& title, const QString& subtitle,
                                                   ShareCallbacks share, QWidget* parent)
    : LocalizedWidget(parent) {
  setObjectName("completed_countdown");
  using App = ShareControls::SocialApp;
  const auto controls = ShareControls::registered();
  const std::array<std::pair<App, std::function<void()>>, 4> apps{{
      {App::instagram, share.onShareOnInstagram},
      {App::x, share.onShareOnX},
      {App::facebook, share.onShareOnFacebook},
      {App::tikTok, share.onShareOnTikTok},
  }};
  int installed = 0;
  for (const auto& [app, callback] : apps) {
    if (controls && controls->isInstalled(app)) ++installed;
  }

  m_controls = new QWidget;
  m_controls->setObjectName("share_controls");
  auto* wrap = new WrapLayout(6, 2, WrapLayout::Alignment::end, m_controls);
  if (controls && sharesToSocialApps()) {
    for (const auto& [app, callback] : apps) {
      if (controls->isInstalled(app)) wrap->addWidget(controls->createShareButton(app, callback));
    }
  }
  if (installed > 2) {
    wrap->addWidget(controls->createShareToSystemButton(share.onShare));
  } else {
    m_shareButton = new AppFlatButton(share.onShare, share.onShareLongPress, QString(), 0);
    m_shareButton->setObjectName("share_button");
    wrap->addWidget(m_shareButton);
  }

  auto* inner = new QWidget;
  auto* together = new HeadingAndControlsLayout(inner);
  together->addWidget(heading(title, subtitle));
  together->addWidget(m_controls);
  auto* padded = new QWidget;
  auto* paddedLayout = new QVBoxLayout(padded);
  paddedLayout->setContentsMargins(16, 12, 16, 12);
  paddedLayout->addWidget(inner);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(16, 16, 16, 16);
  outer->addWidget(new AppContainer(padded));
  retranslate(appTexts(this));
}

void CompletedCountdownWidget::retranslate(const AppLocalizations& texts) {
  if (m_shareButton) m_shareButton->setText(texts.global_share());
}

QStringList CompletedCountdownWidget::shareControlNames() const {
  QStringList names;
  for (int i = 0; i < m_controls->layout()->count(); ++i) {
    names << m_controls->layout()->itemAt(i)->widget()->objectName();
  }
  return names;
}

#include "moc_completed_countdown_widget.cpp"
