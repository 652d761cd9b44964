#pragma once

class AppLocalizations;
class QWidget;

// The message catalogue where `widget` sits; English when its scope has none (a widget built
// outside the app, in a test or an offscreen render).
const AppLocalizations& appTexts(const QWidget* widget);
