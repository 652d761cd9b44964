#pragma once

class AppSvg;

// The quitline picture that stands for the foundation on the questionnaire's pages, `height` high.
AppSvg* ssbQuitlineLogo(int height);
