#include "quitter/usecase/credentials/ui/account_screen_scaffold.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include "common/widget/app_svg.h"
#include "common/widget/safe_bottom_box.h"
#include "common/widget/scaffold/app_scaffold.h"

namespace {
// The app's content width.
constexpr int kAccountScreenContentWidth = 800;
}  // namespace

AccountScreenScaffold::AccountScreenScaffold(const Options& options, QWidget* parent)
    : QWidget(parent) {
  auto* column = new QWidget;
  auto* padded = new QVBoxLayout(column);
  padded->setContentsMargins(16, 8, 16, 8);
  padded->setSpacing(0);
  if (!options.picture.isEmpty()) {
    AppSvg::Options size;
    size.height = options.pictureHeight;
    padded->addWidget(AppSvg::asset(options.picture, size), 0, Qt::AlignHCenter);
    padded->addSpacing(16);
  }
  auto* parts = new QWidget;
  m_column = new QVBoxLayout(parts);
  m_column->setContentsMargins(0, 0, 0, 0);
  m_column->setSpacing(0);
  padded->addWidget(parts);
  if (!options.bottom) padded->addWidget(new SafeBottomBox);
  // A stretch factor keeps the parts at their own heights, even those that could grow.
  padded->addStretch(1);

  // A layout, not a fixed-size wrapper, centres the column: the scroll area then learns the
  // height that the column's wrapped texts need at the width they get.
  column->setMaximumWidth(kAccountScreenContentWidth);
  auto* content = new QWidget;
  auto* centred = new QHBoxLayout(content);
  centred->setContentsMargins(0, 0, 0, 0);
  centred->setSpacing(0);
  centred->addStretch(0);
  centred->addWidget(column, 1);
  centred->addStretch(0);

  auto* scroll = new QScrollArea;
  scroll->setObjectName("account_screen_scroll");
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setWidget(content);
  QWidget* body = scroll;
  if (options.bottom) {
    body = new QWidget;
    auto* stacked = new QVBoxLayout(body);
    stacked->setContentsMargins(0, 0, 0, 0);
    stacked->setSpacing(0);
    stacked->addWidget(scroll, 1);
    stacked->addWidget(options.bottom);
  }
  AppScaffold::Options scaffold;
  scaffold.title = options.title;
  scaffold.body = body;
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  page->addWidget(new AppScaffold(scaffold));
}
