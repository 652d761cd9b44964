/*
 * Builds the bottom sheet of picture actions and reports the tapped one by closing itself. Each
 * row carries a string from actionName(), and a tap pops the sheet with that string as the result.
 * The opener compares the result with actionName() again, so both sides share one set of strings.
 * One flag chooses between rows with icons and dividers and centred rows with a cancel button.
 */
#include "quitter/usecase/profile/ui/avatar/avatar_sheet.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/navigation/app_navigator.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/app_texts.h"
#include "common/widget/button/app_text_button.h"
#include "common/widget/layout/app_divider.h"
#include "common/widget/material_icon.h"

namespace {

// One entry: a tap closes the sheet with its action.
class AvatarSheetRow : public QWidget {
 public:
  AvatarSheetRow(const QString& text, std::optional<char32_t> icon, QString action)
      : m_action(std::move(action)) {
    // Uses m_action because the parameter has been moved from. The action "see" gives the name
    // "avatar_sheet_see".
    setObjectName("avatar_sheet_" + m_action);
    setCursor(Qt::PointingHandCursor);
    setMinimumHeight(56);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(24, 8, 24, 8);
    row->setSpacing(24);
    if (icon) row->addWidget(new MaterialIcon(*icon, 24));
    auto* label = new ThemedTextLabel(text, [](const QWidget* w) {
      return AppThemeData::of(w).textTheme.bodyLarge;
    });
    // A row without an icon has its text centred, and one with an icon starts its text beside it.
    label->setAlignment(icon ? Qt::AlignLeading | Qt::AlignVCenter : Qt::AlignCenter);
    row->addWidget(label, 1);
  }

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
      AppNavigator(this).popDone(m_action);
    }
  }

 private:
  QString m_action;
};

}  // namespace

QString AvatarSheet::actionName(Action action) {
  switch (action) {
    case Action::see: return QStringLiteral("see");
    case Action::camera: return QStringLiteral("camera");
    case Action::gallery: return QStringLiteral("gallery");
    case Action::remove: return QStringLiteral("remove");
  }
  // Reached only by a value outside the enumerators. Without a default case, a compiler can warn
  // when a new action has no string here.
  return {};
}

AvatarSheet::AvatarSheet(bool hasOnlinePicture, bool cupertinoLook, QWidget* parent)
    : QWidget(parent) {
  setObjectName("avatar_sheet");
  const AppLocalizations& texts = appTexts(parent);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 8);
  column->setSpacing(0);
  // Giving no icon for the cupertino look also centres the text, since AvatarSheetRow picks its
  // alignment by whether it has an icon.
  const auto icon = [cupertinoLook](char32_t codePoint) {
    return cupertinoLook ? std::nullopt : std::optional<char32_t>(codePoint);
  };
  // With an online picture and no cupertino look the column reads: see, divider, camera, gallery,
  // remove, divider. Without an online picture only camera and gallery remain.
  if (hasOnlinePicture) {
    column->addWidget(new AvatarSheetRow(texts.avatar_maximize(), icon(0xE2CB), actionName(Action::see)));
    if (!cupertinoLook) column->addWidget(new AppDivider(true));
  }
  column->addWidget(
      new AvatarSheetRow(texts.avatar_from_camera(), icon(0xEF1E), actionName(Action::camera)));
  column->addWidget(
      new AvatarSheetRow(texts.avatar_from_gallery(), icon(0xF120), actionName(Action::gallery)));
  if (hasOnlinePicture) {
    column->addWidget(
        new AvatarSheetRow(texts.avatar_remove(), icon(0xE1BB), actionName(Action::remove)));
    if (!cupertinoLook) column->addWidget(new AppDivider(true));
  }
  if (cupertinoLook) {
    column->addSpacing(8);
    // Closes with pop() and not popDone(), so no action name is handed to the opener.
    auto* cancel = new AppTextButton(texts.global_cancel(), [this] { AppNavigator(this).pop(); });
    cancel->setObjectName("avatar_sheet_cancel");
    AppTextStyle bold;
    bold.weight = 600;
    cancel->setTextStyle(bold);
    column->addWidget(cancel, 0, Qt::AlignHCenter);
  }
}

#include "moc_avatar_sheet.cpp"
