/*
 * Shows a flag's SVG at a fixed 32 by 24, with the identifier serving as both file name and
 * semantics label.
 */
#include "quitter/usecase/cravings/quitlines/flag_quit_line.h"

#include <QVBoxLayout>

#include "common/widget/app_svg.h"

FlagQuitLine::FlagQuitLine(const QString& flag, QWidget* parent) : QWidget(parent) {
  setObjectName("flag_quit_line");
  AppSvg::Options options;
  options.width = 32;
  options.height = 24;
  options.semanticsLabel = flag;
  auto* picture = AppSvg::asset(assetPath(flag), options);
  picture->setFixedSize(32, 24);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(picture);
}

QString FlagQuitLine::assetPath(const QString& flag) {
  // The identifier goes in unchanged, so it must carry neither folder nor extension.
  return QStringLiteral("packages/common/assets/flags/") + flag + QStringLiteral(".svg");
}

#include "moc_flag_quit_line.cpp"
