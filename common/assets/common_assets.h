#pragma once

// Makes the common library's resources (fonts, pictures) readable under ":/packages/common".
// A static library's resources stay out of the program unless someone asks for them; every
// reader calls this first. Safe to call often.
void initCommonAssets();
