/*
 * Turns a view tree into nested JSON by recursion, one node per view, and adds a window's overlays
 * beside its children.
 */
#include "ui/ViewTreeDump.h"

#include "ui/Window.h"

namespace ui {

Json ViewTreeDump::of(View& view) {
  const Rect frame = view.frameInWindow();
  Json node = {
      {"class", view.className()},
      {"frame", {frame.x(), frame.y(), frame.width(), frame.height()}},
      {"tag", view.tag()},
      {"hidden", view.isHidden()},
      {"alpha", view.alpha()},
  };
  const std::string text = view.displayedText();
  // Empty text and empty child lists leave their keys out, so readers must expect them to be
  // absent.
  if (!text.empty()) node["text"] = text;
  Json children = Json::array();
  for (const auto& child : view.subviews()) children.push_back(of(*child));
  if (!children.empty()) node["children"] = std::move(children);
  return node;
}

Json ViewTreeDump::of(Window& window) {
  window.layoutTree();
  return asLaidOut(window);
}

Json ViewTreeDump::asLaidOut(Window& window) {
  // The cast selects the View overload; without it the Window overload would call back here
  // endlessly.
  Json tree = of(static_cast<View&>(window));
  Json overlays = Json::array();
  for (const auto& overlay : window.overlays()) overlays.push_back(of(*overlay));
  if (!overlays.empty()) tree["overlays"] = std::move(overlays);
  return tree;
}

}  // namespace ui
