#include "quitter/widgets/quitter_widgets_log.h"

Q_LOGGING_CATEGORY(lcQuitterWidgets, "velmora.quitter.widgets", QtInfoMsg)
