#pragma once

#include <QLocale>

#include "widget_extension/core/quitter_view_model.h"
#include "widget_extension/extension/simple_entry.h"

// The figures of an entry at its own date (time won back as a bare count in the short form); the
// placeholder without quit data.
QuitFigures::QuitterViewModel entryViewModel(const SimpleEntry& entry, bool shortForm,
                                             const QLocale& locale);
