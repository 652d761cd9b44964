#include "common/widget/scaffold/app_scaffold.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <optional>

#include "common/infrastructure/platform/platform_wrapper.h"
#include "common/scope/app_scope.h"
#include "common/theme/app_feature_colors.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/cupertino_look.h"
#include "common/theme/dark_mode_checker.h"
#include "common/theme/one_line_text_label.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/app_svg.h"
#include "common/widget/button/appbar_back_button.h"
#include "common/widget/material_icon.h"
#include "common/widget/scaffold/scaffold_services.h"
#include "common/widget/text/adaptive_text.h"
#include "platform/service_registry.h"

namespace {

constexpr int kDrawerWidth = 304;
constexpr char32_t kMenuIcon = 0xE3DC;

bool platformIsIOS() {
  auto& registry = ServiceRegistry::instance();
  if (registry.isRegistered<PlatformWrapper>()) return registry.get<PlatformWrapper>()->isIOS();
  return PlatformWrapper().isIOS();
}

// The app bar's surface; its shadow is a separate strip drawn over the body.
class AppBarSurface : public QWidget {
 public:
  explicit AppBarSurface(const AppScaffold* scaffold) : m_scaffold(scaffold) {
    setObjectName("app_bar");
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter(this).fillRect(rect(), m_scaffold->appBarColor());
  }

 private:
  const AppScaffold* m_scaffold;
};

class ElevationShadow : public QWidget {
 public:
  ElevationShadow() {
    setObjectName("app_bar_shadow");
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QLinearGradient shade(0, 0, 0, height());
    shade.setColorAt(0, QColor::fromRgba(0x45000000));
    shade.setColorAt(1, QColor::fromRgba(0x00000000));
    QPainter(this).fillRect(rect(), shade);
  }
};

// The button that opens the end drawer.
class EndDrawerButton : public QAbstractButton {
 public:
  EndDrawerButton() {
    setObjectName("end_drawer_button");
    setCursor(Qt::PointingHandCursor);
  }
  QSize sizeHint() const override { return {56, 56}; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    MaterialIcon::paint(painter, rect(), kMenuIcon, 24, palette().color(QPalette::WindowText),
                        false);
  }
};

// The logo keeps its own width at the start side (it is drawn centred in its box); a text title
// takes the whole slot.
void addTitleTo(QBoxLayout* slot, QWidget* title) {
  const bool logo = title->objectName() == QLatin1String("app_bar_logo");
  slot->addWidget(title, 0, logo ? Qt::AlignLeading | Qt::AlignVCenter : Qt::Alignment());
}

// The strip along the end edge under the app bar from which a drag inwards opens the end drawer,
// as a swipe from a phone's edge does (the bar's actions may leave no room for the button).
class EndDrawerEdge : public QWidget {
 public:
  static constexpr int kWidth = 20;
  static constexpr int kDragToOpen = 24;

  explicit EndDrawerEdge(AppScaffold* scaffold) : QWidget(scaffold), m_scaffold(scaffold) {
    setObjectName("end_drawer_edge");
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    m_startX = event->globalPosition().x();
    event->accept();
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    if (!m_startX) return;
    const double inwards = isRightToLeft() ? event->globalPosition().x() - *m_startX
                                           : *m_startX - event->globalPosition().x();
    if (inwards < kDragToOpen) return;
    m_startX.reset();
    m_scaffold->openEndDrawer();
  }
  void mouseReleaseEvent(QMouseEvent*) override { m_startX.reset(); }

 private:
  AppScaffold* m_scaffold;
  std::optional<double> m_startX;
};

// The drawer at the end side over a dimmed page; a tap beside it closes it.
class EndDrawer : public QWidget {
 public:
  EndDrawer(AppScaffold* scaffold, QWidget* content) : QWidget(scaffold), m_content(content) {
    setObjectName("end_drawer");
    m_panel = new QWidget(this);
    m_panel->setObjectName("end_drawer_panel");
    m_panel->setAutoFillBackground(true);
    QPalette p = m_panel->palette();
    p.setColor(QPalette::Window, AppThemeData::of(scaffold).cardColor);
    m_panel->setPalette(p);
    auto* layout = new QVBoxLayout(m_panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
  }

 protected:
  void resizeEvent(QResizeEvent*) override {
    const int width = std::min(kDrawerWidth, this->width());
    const int x = isRightToLeft() ? 0 : this->width() - width;
    m_panel->setGeometry(x, 0, width, height());
  }
  void paintEvent(QPaintEvent*) override {
    QPainter(this).fillRect(rect(), QColor::fromRgba(0x8A000000));
  }
  void mousePressEvent(QMouseEvent* event) override {
    if (!m_panel->geometry().contains(event->position().toPoint())) {
      static_cast<AppScaffold*>(parentWidget())->closeEndDrawer();
    }
  }

 private:
  QWidget* m_content;
  QWidget* m_panel = nullptr;
};

}  // namespace

AppScaffold::AppScaffold(Options options, QWidget* parent)
    : QWidget(parent), m_options(std::move(options)) {
  setObjectName("app_scaffold");
  if (m_options.body) m_options.body->setParent(this);
  buildAppBar();
  m_shadow = new ElevationShadow;
  m_shadow->setParent(this);
  if (m_options.bottomNavigationBar) m_options.bottomNavigationBar->setParent(this);
  if (m_options.floatingActionButton) m_options.floatingActionButton->setParent(this);
  m_endDrawerEdge = new EndDrawerEdge(this);
  if (auto services = ScaffoldServices::registered()) {
    m_servicesConnection = connect(services.get(), &ScaffoldServices::credentialsChanged, this,
                                   &AppScaffold::updateEndDrawer);
  }
  updateEndDrawer();
}

AppScaffold::~AppScaffold() = default;

QString AppScaffold::windowTitleFor(const std::optional<QString>& title) {
  return title ? *title + " | Velmora" : QStringLiteral("Velmora");
}

QColor AppScaffold::appBarColor() const {
  if (isDarkMode(this) && !needsCupertinoLook()) return QColor(0xFF272727);
  return AppThemeData::of(this).scaffoldBackgroundColor;
}

double AppScaffold::appBarElevation() const {
  if (needsCupertinoLook()) return 0;
  return m_options.showElevation ? 3 : 0;
}

void AppScaffold::buildAppBar() {
  m_appBar = new AppBarSurface(this);
  m_appBar->setParent(this);
  auto* column = new QVBoxLayout(m_appBar);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  m_toolbar = new QWidget;
  m_toolbar->setFixedHeight(kToolbarHeight);
  auto* row = new QHBoxLayout(m_toolbar);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  if (m_options.showBackButton) {
    m_backButton = new AppBarBackButton(m_options.onBackPressed);
    // It hides itself on a first screen, and then the title moves up to the edge.
    m_backButton->installEventFilter(this);
    row->addWidget(m_backButton);
  }
  m_titleSpacing = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
  row->addItem(m_titleSpacing);
  updateTitleSpacing();
  m_titleSlot = new QWidget;
  m_titleSlot->setObjectName("app_bar_title");
  auto* titleLayout = new QHBoxLayout(m_titleSlot);
  titleLayout->setContentsMargins(0, 0, 0, 0);
  row->addWidget(m_titleSlot, 1);
  for (QWidget* action : std::as_const(m_options.actions)) row->addWidget(action);
  m_endDrawerButton = new EndDrawerButton;
  connect(static_cast<QAbstractButton*>(m_endDrawerButton), &QAbstractButton::clicked, this,
          &AppScaffold::openEndDrawer);
  row->addWidget(m_endDrawerButton);
  column->addWidget(m_toolbar);
  if (m_options.bottom) column->addWidget(m_options.bottom);
  if (QWidget* title = makeTitle()) addTitleTo(titleLayout, title);
}

void AppScaffold::updateTitleSpacing() {
  if (!m_titleSpacing) return;  // the button reports before the bar is built
  const bool titled = m_options.showTitle && m_options.title && !m_options.title->isEmpty();
  const bool afterBackButton = m_backButton && m_backButton->isVisibleTo(m_toolbar);
  // A standard bar's spacing where no back button stands before the title.
  const int spacing = !titled ? 24 : afterBackButton ? 4 : 16;
  m_titleSpacing->changeSize(spacing, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
  if (QLayout* row = m_toolbar->layout()) row->invalidate();
}

bool AppScaffold::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_backButton &&
      (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)) {
    updateTitleSpacing();
  }
  return QWidget::eventFilter(watched, event);
}

QWidget* AppScaffold::makeTitle() {
  if (!m_options.showTitle) return nullptr;
  const auto titleStyle = [](const QWidget* w) {
    const AppThemeData& theme = AppThemeData::of(w);
    AppTextStyle style = theme.appBarTheme.titleTextStyle;
    style.color = theme.textTheme.bodyLarge.color;
    return style;
  };
  if (!m_options.title || m_options.title->isEmpty()) {
    AppSvg::Options logo;
    logo.height = 16;
    logo.colorFilter = SvgColorFilter{primaryTextAdaptive(this)};
    AppSvg* svg = AppSvg::asset("packages/common/assets/logo/velmora_logo.svg", logo);
    svg->setObjectName("app_bar_logo");
    return svg;
  }
  if (m_options.shortTitle && !m_options.shortTitle->isEmpty()) {
    auto* adaptive = new AdaptiveText(*m_options.title, *m_options.shortTitle);
    adaptive->setObjectName("app_bar_adaptive_title");
    // The adaptive text takes the title style's font and colour from a styled label around it.
    auto* holder = new ThemedTextLabel(QString(), titleStyle);
    holder->setWordWrap(false);
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(adaptive);
    return holder;
  }
  // The title on one line, cut with an ellipsis when it does not fit.
  auto* label = new OneLineTextLabel(*m_options.title, titleStyle);
  label->setObjectName("app_bar_title_text");
  return label;
}

bool AppScaffold::event(QEvent* event) {
  if (event->type() == QEvent::ParentChange || event->type() == QEvent::Polish) listenToScope();
  return QWidget::event(event);
}

void AppScaffold::listenToScope() {
  disconnect(m_scopeConnection);
  m_scopeConnection = connect(AppScope::of(this), &AppScope::changed, this, [this] {
    // The logo's tint and the bar's colours follow the theme.
    if (auto* logo = findChild<AppSvg*>("app_bar_logo")) {
      QLayout* slot = m_titleSlot->layout();
      slot->removeWidget(logo);
      logo->deleteLater();
      if (QWidget* title = makeTitle()) addTitleTo(static_cast<QBoxLayout*>(slot), title);
    }
    update();
    m_appBar->update();
  });
}

bool AppScaffold::hasEndDrawer() const {
  const auto services = ScaffoldServices::registered();
  if (!services) return false;
  const auto nick = services->signedInNick();
  return nick && services->shouldShowDebugScreen(*nick);
}

void AppScaffold::updateEndDrawer() {
  const bool present = hasEndDrawer();
  // Without actions of its own the bar offers the drawer's button.
  m_endDrawerButton->setVisible(present && m_options.actions.isEmpty());
  m_endDrawerEdge->setVisible(present);
  if (!present) closeEndDrawer();
}

void AppScaffold::openEndDrawer() {
  if (m_endDrawer || !hasEndDrawer()) return;
  m_endDrawer = new EndDrawer(this, ScaffoldServices::registered()->createDebugDrawer());
  m_endDrawer->setGeometry(rect());
  m_endDrawer->show();
  m_endDrawer->raise();
}

void AppScaffold::closeEndDrawer() {
  if (!m_endDrawer) return;
  m_endDrawer->hide();
  m_endDrawer->deleteLater();
  m_endDrawer = nullptr;
}

QSize AppScaffold::sizeHint() const {
  const QSize body = m_options.body ? m_options.body->sizeHint() : QSize(0, 0);
  return {body.width(), body.height() + m_appBar->sizeHint().height()};
}

void AppScaffold::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (QWidget* top = window()) top->setWindowTitle(windowTitleFor(m_options.title));
}

void AppScaffold::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  layoutChildren();
}

void AppScaffold::layoutChildren() {
  const QRect area = rect();
  const QMargins insets = AppScope::of(this)->viewPadding();
  const int barHeight = m_appBar->sizeHint().height();
  m_appBar->setGeometry(0, 0, area.width(), barHeight);
  int bottom = area.height();
  if (QWidget* nav = m_options.bottomNavigationBar) {
    const int navHeight =
        nav->hasHeightForWidth() ? nav->heightForWidth(area.width()) : nav->sizeHint().height();
    nav->setGeometry(0, bottom - navHeight, area.width(), navHeight);
    bottom -= navHeight;
  }
  if (QWidget* body = m_options.body) {
    const int top = m_options.extendBodyBehindAppBar ? 0 : barHeight;
    // The body keeps clear of the side insets only.
    body->setGeometry(insets.left(), top, area.width() - insets.left() - insets.right(),
                      bottom - top);
  }
  m_appBar->raise();
  m_shadow->setGeometry(0, barHeight, area.width(), 4);
  m_shadow->setVisible(appBarElevation() > 0);
  m_shadow->raise();
  if (QWidget* nav = m_options.bottomNavigationBar) nav->raise();
  if (QWidget* fab = m_options.floatingActionButton) {
    // A button that only fixed its size has no size hint: its fixed size stands.
    const QSize size = fab->sizeHint().expandedTo(fab->minimumSize()).boundedTo(fab->maximumSize());
    const int x = isRightToLeft() ? 16 : area.width() - 16 - size.width();
    fab->setGeometry(x, bottom - 16 - size.height(), size.width(), size.height());
    fab->raise();
  }
  const int edgeX = isRightToLeft() ? 0 : area.width() - EndDrawerEdge::kWidth;
  m_endDrawerEdge->setGeometry(edgeX, barHeight, EndDrawerEdge::kWidth, bottom - barHeight);
  m_endDrawerEdge->raise();
  if (m_endDrawer) {
    m_endDrawer->setGeometry(area);
    m_endDrawer->raise();
  }
}

void AppScaffold::paintEvent(QPaintEvent*) {
  QPainter(this).fillRect(rect(), AppThemeData::of(this).scaffoldBackgroundColor);
}

void AppScaffold::mousePressEvent(QMouseEvent* event) {
  QWidget::mousePressEvent(event);
  if (!m_options.unfocusOnTap || !platformIsIOS()) return;
  if (QWidget* focused = QApplication::focusWidget(); focused && isAncestorOf(focused)) {
    focused->clearFocus();
  }
}

#include "moc_app_scaffold.cpp"
