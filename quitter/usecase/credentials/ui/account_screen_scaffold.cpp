#include "quitter/usecase/credentials/ui/account_screen_scaffold.h"

#include <QVBoxLayout>

#include "common/widget/app_svg.h"
#include "common/widget/safe_bottom_box.h"
#include "common/widget/scaffold/app_scaffold.h"
#include "quitter/usecase/credentials/credentials_assets.h"
#include "quitter/usecase/credentials/ui/sign_in_scroll_area.h"

AccountScreenScaffold::AccountScreenScaffold(const Options& options, QWidget* parent)
    : QWidget(parent) {
  initCredentialsAssets();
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

  auto* scroll = new SignInScrollArea(column);
  scroll->setObjectName("account_screen_scroll");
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

#include "moc_account_screen_scaffold.cpp"
