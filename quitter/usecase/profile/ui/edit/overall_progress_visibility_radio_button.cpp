/*
 * Lays out and paints one selectable row, with the title and body as child labels and the mark
 * drawn by hand in the margin left free for it. A click only reports the row's value through the
 * callback. The row does not select itself, so whoever owns the group must call setSelected on the
 * rows.
 */
#include "quitter/usecase/profile/ui/edit/overall_progress_visibility_radio_button.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "common/theme/app_theme.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "quitter/usecase/profile/data/profile_visibility_api_mapper.h"
#include "quitter/usecase/profile/data/profile_visibility_view_mapper.h"

namespace {
// Width of the start margin; the mark is centred in it, 24 pixels from the edge.
constexpr int kVisibilityMarkArea = 48;
}  // namespace

OverallProgressVisibilityRadioButton::OverallProgressVisibilityRadioButton(
    ProfileVisibility value, bool selected, const AppLocalizations& texts,
    std::function<void(ProfileVisibility)> onSelected, QWidget* parent)
    : QWidget(parent), m_value(value), m_selected(selected), m_onSelected(std::move(onSelected)) {
  // The name comes from the API value, as in "visibility_buddies", and the tests find the rows by
  // it.
  setObjectName("visibility_" + ProfileVisibilityApiMapper::toApiValue(value));
  setCursor(Qt::PointingHandCursor);
  auto* row = new QHBoxLayout(this);
  // The mark is painted in the start margin.
  row->setContentsMargins(kVisibilityMarkArea, 8, 16, 8);
  auto* column = new QVBoxLayout;
  column->setSpacing(4);
  auto* title = new ThemedTextLabel(ProfileVisibilityViewMapper::title(texts, value),
                                    [](const QWidget* w) { return AppThemeData::of(w).textTheme.bodyLarge; });
  auto* body = new ThemedTextLabel(ProfileVisibilityViewMapper::body(texts, value),
                                   bodySmallSecondaryTextStyle);
  title->setWordWrap(true);
  body->setWordWrap(true);
  column->addWidget(title);
  column->addWidget(body);
  row->addLayout(column, 1);
}

void OverallProgressVisibilityRadioButton::setSelected(bool selected) {
  m_selected = selected;
  update();
}

void OverallProgressVisibilityRadioButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const ColorScheme& colors = AppThemeData::of(this).colorScheme;
  // The layout mirrors its margins for right-to-left languages, but painting does not, so the side
  // is chosen here. In a row 300 wide the centre is at 24, or at 276 when mirrored.
  const double x = isRightToLeft() ? width() - kVisibilityMarkArea / 2.0 : kVisibilityMarkArea / 2.0;
  // The 8 matches the layout's top margin, which keeps the mark level with the title.
  const QPointF centre(x, 8 + 12);
  const QColor mark = m_selected ? colors.primary : colors.onSurfaceVariant;
  painter.setPen(QPen(mark, 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(centre, 9, 9);
  // Both states share the ring; only the selected one goes on to the filled dot.
  if (!m_selected) return;
  painter.setPen(Qt::NoPen);
  painter.setBrush(mark);
  painter.drawEllipse(centre, 5, 5);
}

void OverallProgressVisibilityRadioButton::mouseReleaseEvent(QMouseEvent* event) {
  // Releasing outside the row cancels the choice, as with an ordinary button.
  if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) return;
  m_onSelected(m_value);
}

#include "moc_overall_progress_visibility_radio_button.cpp"
