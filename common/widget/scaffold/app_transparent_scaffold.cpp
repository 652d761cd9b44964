/*
 * Stacks a full-size page from the widgets in the options and repositions them by hand, without a
 * layout. The constructor takes over the body and the bottom bar as children and creates one top
 * layer at most, the app bar or else the band, before the button and the actions. A resize reads
 * the view padding, places the bottom bar first because its height limits the body, and then
 * places and raises the floating parts so that the actions end up topmost.
 */
#include "common/widget/scaffold/app_transparent_scaffold.h"

#include <QPainter>

#include "common/scope/app_scope.h"
#include "common/theme/app_theme_data.h"
#include "common/widget/scaffold/app_scaffold.h"
#include "common/widget/scaffold/positioned_appbar_actions.h"
#include "common/widget/scaffold/positioned_appbar_button.h"
#include "common/widget/translucid_top_box.h"

namespace {
// The app bar of a transparent page: the scaffold colour at 70 %, nothing on it.
class TranslucentAppBar : public QWidget {
 public:
  TranslucentAppBar() { setObjectName("translucent_app_bar"); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QColor color = AppThemeData::of(this).scaffoldBackgroundColor;
    color.setAlphaF(0.7);
    QPainter(this).fillRect(rect(), color);
  }
};
}  // namespace

AppTransparentScaffold::AppTransparentScaffold(Options options, QWidget* parent)
    : QWidget(parent), m_options(std::move(options)) {
  setObjectName("app_transparent_scaffold");
  if (m_options.body) m_options.body->setParent(this);
  if (m_options.bottomNavigationBar) m_options.bottomNavigationBar->setParent(this);
  if (m_options.showAppBar) {
    m_appBar = new TranslucentAppBar;
    m_appBar->setParent(this);
  } else if (m_options.showTranslucidTopBox) {
    m_topBox = new TranslucidTopBox(this);
    m_topBox->setObjectName("translucid_top_box");
  }
  if (m_options.button != AppBarButton::none) {
    m_button = new PositionedAppBarButton(m_options.buttonColor, m_options.button, this);
  }
  m_actions = new PositionedAppbarActions(m_options.actions, this);
}

void AppTransparentScaffold::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const QRect area = rect();
  const QMargins insets = AppScope::of(this)->viewPadding();
  // With a top inset of 24 the bar is 24 + 56 = 80 high. Without a bar this is 0, so the body
  // starts at the top edge whatever extendBodyBehindAppBar says.
  const int barHeight = m_appBar ? insets.top() + AppScaffold::kToolbarHeight : 0;
  int bottom = area.height();
  if (QWidget* nav = m_options.bottomNavigationBar) {
    const int navHeight = nav->sizeHint().height();
    nav->setGeometry(0, bottom - navHeight, area.width(), navHeight);
    bottom -= navHeight;
  }
  if (QWidget* body = m_options.body) {
    const int top = m_options.extendBodyBehindAppBar ? 0 : barHeight;
    // Only the side insets are taken off here. The body runs down to the bottom bar, or to the
    // page's lower edge when there is none.
    body->setGeometry(insets.left(), top, area.width() - insets.left() - insets.right(),
                      bottom - top);
  }
  if (m_appBar) {
    m_appBar->setGeometry(0, 0, area.width(), barHeight);
    // The order of the raise calls is the stacking order: the button and the actions are raised
    // after the bar, so it cannot cover them or take their clicks.
    m_appBar->raise();
  }
  if (m_topBox) {
    m_topBox->setGeometry(0, 0, area.width(), m_topBox->sizeHint().height());
    m_topBox->raise();
  }
  if (m_button) {
    m_button->setGeometry(m_button->geometryIn(area));
    m_button->raise();
  }
  m_actions->setGeometry(m_actions->geometryIn(area));
  m_actions->raise();
}

void AppTransparentScaffold::paintEvent(QPaintEvent*) {
  QPainter(this).fillRect(rect(), AppThemeData::of(this).scaffoldBackgroundColor);
}

#include "moc_app_transparent_scaffold.cpp"
