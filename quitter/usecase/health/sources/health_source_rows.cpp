#include "quitter/usecase/health/sources/health_source_rows.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/app_svg.h"
#include "common/widget/button/round_corners_inkwell.h"
#include "common/widget/material_icon.h"
#include "quitter/usecase/health/health_assets.h"
#include "quitter/usecase/health/sources/who_logo.h"
#include "quitter/usecase/health/sources/who_url_builder.h"

const QString HealthSourceRows::kNhsUrl = QStringLiteral(
    "https://www.nhs.uk/better-health/quit-smoking/"
    "?utm_source=velmoraapp&utm_medium=velmoraapp&utm_campaign=velmoraapp");

namespace {

QWidget* healthSourceRow(const QString& name, QWidget* logo, const QString& objectName,
                         std::function<void()> onTap) {
  auto* content = new QWidget;
  auto* row = new QHBoxLayout(content);
  row->setContentsMargins(16, 12, 16, 12);
  row->setSpacing(12);
  auto* logoBox = new QWidget;
  logoBox->setFixedWidth(44);
  auto* logoLayout = new QHBoxLayout(logoBox);
  logoLayout->setContentsMargins(0, 0, 0, 0);
  logoLayout->addWidget(logo, 0, Qt::AlignCenter);
  row->addWidget(logoBox);
  auto* label = new ThemedTextLabel(
      name, [](const QWidget* w) { return AppThemeData::of(w).textTheme.bodyLarge; });
  label->setWordWrap(true);
  row->addWidget(label, 1);
  // "open_in_new"
  row->addWidget(new MaterialIcon(0xE48E, 20));
  auto* well = new RoundCornersInkWell(content, std::move(onTap));
  well->setObjectName(objectName);
  return well;
}

}  // namespace

HealthSourceRows::HealthSourceRows(const AppLocalizations& texts,
                                   std::function<void(const QString&)> open, QWidget* parent)
    : QWidget(parent) {
  initHealthAssets();
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(4);
  column->addWidget(healthSourceRow(texts.health_source_who(), new WhoLogo(32),
                                    "health_source_who",
                                    [open] { open(WhoUrlBuilder().url()); }));
  AppSvg::Options nhs;
  nhs.height = 16;
  column->addWidget(healthSourceRow(
      texts.health_source_nhs(), AppSvg::asset("packages/common/assets/health/nhs_logo.svg", nhs),
      "health_source_nhs", [open] { open(kNhsUrl); }));
}

#include "moc_health_source_rows.cpp"
