#pragma once

class AppScrollArea;
class QWidget;

// Puts a newly built list into its scroll area where the old one was scrolled to; the old list
// goes once the event loop comes back.
void replaceScrollContent(AppScrollArea* area, QWidget* content);
