#pragma once

class QPainter;

// The texts: the congratulation and the question across the top, and the
// answers Yes and No in the bottom corners, where the dialog's buttons lie.
void PaintLettering(QPainter &p);
