/*
 * Works out the ordered list of rooms, shows it in a bottom sheet with one row per room, and
 * completes when the sheet has closed. The list and the selection are read once, before the sheet
 * opens. A tap switches the room first and then pops the sheet.
 */
#include "quitter/usecase/community/ui/select_language_bottom_sheet.h"

#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "common/navigation/app_navigator.h"
#include "common/widget/app_bottom_sheet.h"
#include "common/widget/layout/app_scroll_area.h"
#include "common/widget/material_icon.h"
#include "platform/service_registry.h"
#include "quitter/infrastructure/super_users_database.h"
#include "quitter/usecase/community/api/language_database.h"
#include "quitter/usecase/community/api/selected_language_database.h"
#include "quitter/usecase/community/change_room_use_case.h"
#include "quitter/usecase/community/ui/chat_context.h"
#include "quitter/usecase/community/ui/community_sheet_row.h"
#include "quitter/usecase/community/ui/flag.h"

namespace {
constexpr char32_t kRoomSelectedIcon = 0xE1F6;  // done
}  // namespace

QList<Language> SelectLanguageBottomSheet::rooms(bool showTestRooms) {
  QList<Language> list;
  for (const Language& room : LanguageDatabase::languages()) {
    if (!LanguageDatabase::isTestRoom(room)) list << room;
  }
  if (showTestRooms) {
    // Each prepend goes to the very front, so "t2" before "te" yields "te", "t2", then the
    // ordinary rooms in database order.
    list.prepend(LanguageDatabase::findLanguage("t2"));
    list.prepend(LanguageDatabase::findLanguage("te"));
  }
  return list;
}

int SelectLanguageBottomSheet::initialOffset(int index) {
  // Puts the selected row in the middle of the sheet: index 10 gives 7 * 50 - 25 = 325, so the row
  // at 500 spans 175 to 225 of the 400 shown. Index 3 or less, including the -1 of a room not in
  // the list, gives 0.
  const int offset = (index - 3) * kRowHeight - kRowHeight / 2;
  return offset > 0 ? offset : 0;
}

bool SelectLanguageBottomSheet::shouldShowTestRoom() {
  return chatSuperUsers().shouldShowDebugScreen(chatSignedInNick());
}

QCoro::Task<> SelectLanguageBottomSheet::show(QWidget* context) {
  const QList<Language> list = rooms(shouldShowTestRoom());
  const Language selected = getIt<SelectedLanguageDatabase>()->selectedLanguage();
  // The captures refer into this coroutine's frame, which the co_await below keeps alive until the
  // sheet has closed.
  const auto builder = [&]() -> QWidget* {
    auto* rows = new QWidget;
    auto* column = new QVBoxLayout(rows);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (const Language& room : list) {
      QWidget* check = room == selected ? new MaterialIcon(kRoomSelectedIcon, 24) : nullptr;
      auto* row = new CommunitySheetRow(new Flag(room, 24), room.name, check, kRowHeight);
      row->setObjectName("room_" + room.code);
      QObject::connect(row, &QAbstractButton::clicked, row, [row, room] {
        getIt<ChangeRoomUseCase>()->switchWithLanguage(room);
        AppNavigator(row).popDone();
      });
      column->addWidget(row);
    }
    auto* scroll = new AppScrollArea(rows);
    scroll->setObjectName("select_language_list");
    scroll->setFixedHeight(kHeight);
    const int offset = initialOffset(static_cast<int>(list.indexOf(selected)));
    // The scroll bar clamps a value to its range, so an offset set before the layout could be
    // lost, and one past the end stops at the last rows.
    QPointer<AppScrollArea> shown(scroll);
    // After the first frame, when the list knows its height.
    QTimer::singleShot(0, scroll, [shown, offset] {
      if (shown) shown->verticalScrollBar()->setValue(offset);
    });
    return scroll;
  };
  AppBottomSheetOptions options;
  options.isScrollControlled = true;
  co_await showAppBottomSheet(context, builder, options);
}
