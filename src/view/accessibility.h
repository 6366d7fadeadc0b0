#pragma once
// What screen readers are told of the windows: every window and control by its
// name, and nothing of what only decorates. A widget marked decorative (a line, a
// shape, a picture that neither says nor does anything) is left out of the tree;
// one marked see-through (the client area, a frame without caption) is left out
// while what it holds is shown in its place.
class QWidget;

namespace view {

void markDecorative(QWidget* w, bool on);
void markSeeThrough(QWidget* w, bool on);
// Once per program, before the first window is shown.
void installAccessibility();

}  // namespace view
