#include "quitter/usecase/credentials/ui/account_screen_scaffold.h"

#include <QScrollArea>
#include <QVBoxLayout>

#include "common/widget/app_svg.h"
#include "common/widget/scaffold/app_scaffold.h"

AccountScreenScaffold::AccountScreenScaffold(const QString& title, const QString& picture,
                                             int pictureHeight, QWidget* parent)
    : QWidget(parent) {
  auto* content = new QWidget;
  m_column = new QVBoxLayout(content);
  m_column->setContentsMargins(16, 8, 16, 8);
  m_column->setSpacing(0);
  AppSvg::Options size;
  size.height = pictureHeight;
  m_column->addWidget(AppSvg::asset(picture, size), 0, Qt::AlignHCenter);
  m_column->addSpacing(16);

  auto* scroll = new QScrollArea;
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidget(content);
  AppScaffold::Options options;
  options.title = title;
  options.body = scroll;
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  page->addWidget(new AppScaffold(options));
}
