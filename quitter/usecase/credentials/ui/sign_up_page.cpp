#include "quitter/usecase/credentials/ui/sign_up_page.h"

#include <QScrollArea>
#include <QVBoxLayout>

#include "common/widget/app_svg.h"
#include "common/widget/layout/app_max_width_container.h"
#include "common/widget/safe_bottom_box.h"
#include "common/widget/scaffold/app_scaffold.h"

SignUpPage::SignUpPage(const QString& title, QWidget* content, QWidget* parent)
    : QWidget(parent) {
  auto* column = new QWidget;
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(16, 8, 16, 8);
  layout->setSpacing(0);
  AppSvg::Options picture;
  picture.height = 200;
  layout->addWidget(AppSvg::asset("packages/common/assets/credentials/signin.svg", picture), 0,
                    Qt::AlignHCenter);
  layout->addSpacing(16);
  layout->addWidget(content);
  layout->addSpacing(32);
  layout->addWidget(new SafeBottomBox);
  layout->addStretch();

  auto* scroll = new QScrollArea;
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setWidget(new AppMaxWidthContainer(column));
  AppScaffold::Options options;
  options.title = title;
  options.body = scroll;
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  page->addWidget(new AppScaffold(options));
}
