#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

class QWidget;

// One choice of an options sheet: the value handed back when it is chosen, and its label.
struct BottomSheetOption {
  QVariant value;
  QString label;
};

// Opens the app's bottom sheet titled `title` with one tile per option, in order; the tile whose
// value equals `selected` carries a check mark. A tap on a tile closes the sheet, then calls
// `onSelected` with its value; closing the sheet any other way calls nothing.
QCoro::Task<> showOptionsBottomSheet(QWidget* context, const QString& title,
                                     QList<BottomSheetOption> options, QVariant selected,
                                     std::function<void(const QVariant&)> onSelected);
