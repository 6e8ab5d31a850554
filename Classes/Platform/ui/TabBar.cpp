/*
 * Gives the bar its near-white background on top of View's setup.
 */
#include "ui/TabBar.h"

namespace ui {

TabBar::TabBar(Rect frame) : View(frame) { setBackgroundColor(Color::white(0.97)); }

}  // namespace ui
