#pragma once

class QImage;
class QPainter;
class QRectF;

// Draws `image` scaled to cover `box` whole, centred, keeping its proportions: what overflows the
// box is left to the painter's clip (a round picture's circle). A null image draws nothing.
void drawImageCovering(QPainter& painter, const QRectF& box, const QImage& image);
