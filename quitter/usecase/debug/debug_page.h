#pragma once

#include <QString>
#include <QVariantMap>
#include <functional>

#include "common/widget/button/app_button.h"

class QLabel;
class QVBoxLayout;
class QWidget;

// The parts the developer screens share: their page (the app's frame with a fixed English
// title), a scrolling column of full-width buttons, section headings and the buttons.

// Puts the frame titled `title` around `body` into `screen`, filling it.
void placeDebugPage(QWidget* screen, const QString& title, QWidget* body,
                    QWidget* floatingActionButton = nullptr);

// A column with 16 points at either side whose children take its whole width, scrolling; its
// layout is `column`.
QWidget* debugScrollingColumn(QVBoxLayout*& column);

// A centred section heading with 8 points around it.
QWidget* debugSectionTitle(const QString& text);

// A body text that wraps and is never read as markup; bold for a label of a value.
QLabel* debugText(const QString& text, bool bold = false);

// A full-width raised button whose label may take two lines; named after its label.
AppButton* debugButton(const QString& label, std::function<void()> onPressed);

// A button that runs a feature's developer action of that name (DeveloperActions) over
// `context`.
AppButton* debugActionButton(const QString& label, const QString& action, QWidget* context);

// Pushes the screen of that class (the router's) over `context`.
void openDebugTarget(QWidget* context, const QString& screenClass,
                     const QVariantMap& arguments = {});
