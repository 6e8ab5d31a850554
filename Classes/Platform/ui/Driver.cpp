#include "ui/Driver.h"

#include "RunLoop.h"
#include "ui/Application.h"
#include "ui/ModalPanel.h"
#include "ui/NavigationController.h"
#include "ui/Renderer.h"
#include "ui/ScrollView.h"
#include "ui/TableView.h"
#include "ui/TextField.h"
#include "ui/TouchDispatcher.h"
#include "ui/Utf8.h"
#include "ui/ViewTreeDump.h"
#include "ui/Window.h"

namespace ui {

namespace {

std::shared_ptr<View> depthFirst(const std::shared_ptr<View>& view, const std::function<bool(View&)>& matches) {
  if (matches(*view)) return view;
  for (const auto& child : view->subviews()) {
    if (auto found = depthFirst(child, matches)) return found;
  }
  return nullptr;
}

std::shared_ptr<ScrollView> firstVerticalList(const std::shared_ptr<View>& view) {
  if (!view->isEffectivelyVisible()) return nullptr;
  auto scroll = std::dynamic_pointer_cast<ScrollView>(view);
  if (scroll && scroll->isScrollEnabled() && !scroll->isPagingEnabled()) return scroll;
  for (const auto& child : view->subviews()) {
    if (auto found = firstVerticalList(child)) return found;
  }
  return nullptr;
}

std::string tagged(int tag) { return "the view with tag " + std::to_string(tag); }

}  // namespace

Driver::Driver(Application& application) : application_(&application) {}

Driver::Driver() = default;

Application& Driver::application() const { return application_ ? *application_ : Application::shared(); }

std::shared_ptr<Window> Driver::window() const { return application().keyWindow(); }

bool Driver::fail(std::string message) {
  lastError_ = std::move(message);
  platform::RunLoop::main().runDue();
  return false;
}

bool Driver::settle(bool result) {
  if (result) lastError_.clear();
  platform::RunLoop::main().runDue();
  return result;
}

std::shared_ptr<ViewController> Driver::topPage() const {
  auto shown = window();
  if (!shown) return nullptr;
  std::shared_ptr<ViewController> page = shown->rootViewController();
  while (page) {
    auto children = page->visibleChildren();
    if (children.empty()) break;
    page = children.front();
  }
  return page;
}

std::string Driver::topPageTitle() const {
  auto page = topPage();
  if (!page) return {};
  return page->navigationItem().title().empty() ? page->title() : page->navigationItem().title();
}

std::vector<std::shared_ptr<View>> Driver::searchRoots() const {
  std::vector<std::shared_ptr<View>> roots;
  auto shown = window();
  if (!shown) return roots;
  shown->layoutTree();
  const auto& overlays = shown->overlays();
  roots.insert(roots.end(), overlays.rbegin(), overlays.rend());
  const auto& root = shown->rootViewController();
  const View* rootView = root && root->isViewLoaded() ? root->view().get() : nullptr;
  const auto& onWindow = shown->subviews();
  for (auto view = onWindow.rbegin(); view != onWindow.rend(); ++view) {
    if (view->get() != rootView) roots.push_back(*view);
  }
  if (auto page = topPage(); page && page->isViewLoaded()) roots.push_back(page->view());
  roots.push_back(shown);
  return roots;
}

std::shared_ptr<View> Driver::find(const std::function<bool(View&)>& matches) const {
  for (const auto& root : searchRoots()) {
    if (auto found = depthFirst(root, matches)) return found;
  }
  return nullptr;
}

std::shared_ptr<View> Driver::findTag(int tag) const {
  return find([tag](View& v) { return v.tag() == tag && v.isEffectivelyVisible(); });
}

std::shared_ptr<View> Driver::findText(const std::string& text) const {
  return find([&text](View& v) {
    return v.isEffectivelyVisible() && v.displayedText() == text && TouchDispatcher::takesTaps(v);
  });
}

bool Driver::deliverTap(const std::shared_ptr<View>& view, const std::string& what) {
  if (!TouchDispatcher::takesTaps(*view)) return fail(what + " takes no taps (hidden, transparent or not interactive)");
  TouchDispatcher touches(window());
  if (touches.begin({view->frameInWindow().center()}, view)) touches.end();
  if (!touches.wasHandled()) return fail(what + " did not take the tap");
  return settle(true);
}

bool Driver::tapTag(int tag) {
  auto view = findTag(tag);
  if (!view) return fail("no visible view with tag " + std::to_string(tag));
  return deliverTap(view, tagged(tag));
}

bool Driver::tapText(const std::string& text) {
  auto view = findText(text);
  if (!view) return fail("no visible view that can be tapped shows \"" + text + "\"");
  return deliverTap(view, "\"" + text + "\"");
}

bool Driver::tapAt(Point point) {
  auto shown = window();
  if (!shown) return fail("no key window");
  TouchDispatcher touches(shown);
  if (!touches.begin({point})) return fail("nothing takes a tap at that point");
  touches.end();
  if (!touches.wasHandled()) return fail("nothing under the point takes taps");
  return settle(true);
}

std::shared_ptr<View> Driver::gestureTarget(int tag) {
  auto view = findTag(tag);
  if (!view) {
    fail("no visible view with tag " + std::to_string(tag));
    return nullptr;
  }
  if (!view->isEffectivelyInteractive()) {
    fail(tagged(tag) + " takes no touches");
    return nullptr;
  }
  return view;
}

bool Driver::perform(TouchDispatcher& touches, const FingerPath& path, double seconds,
                     const std::shared_ptr<View>& target) {
  if (!touches.begin(path(0), target)) return fail("nothing takes touches where the gesture starts");
  auto& loop = platform::RunLoop::main();
  for (int move = 1; move <= kGestureMoves; ++move) {
    if (seconds > 0) loop.runFor(seconds / kGestureMoves);
    touches.move(path(static_cast<double>(move) / kGestureMoves));
  }
  touches.end();
  return true;
}

bool Driver::dragFrom(Point from, Point by, double seconds, const std::shared_ptr<View>& target) {
  auto shown = window();
  if (!shown) return fail("no key window");
  TouchDispatcher touches(shown);
  const FingerPath path = [from, by](double progress) {
    return std::vector<Point>{{from.x + by.x * progress, from.y + by.y * progress}};
  };
  if (!perform(touches, path, seconds, target)) return false;
  if (!touches.recognizer()) return fail("nothing there takes a drag that way");
  return settle(true);
}

bool Driver::drag(Point from, Point by, double seconds) { return dragFrom(from, by, seconds, nullptr); }

bool Driver::dragTag(int tag, Point by, double seconds) {
  auto view = gestureTarget(tag);
  return view && dragFrom(view->frameInWindow().center(), by, seconds, view);
}

bool Driver::pinchAround(Point at, double scale, double seconds, const std::shared_ptr<View>& target) {
  if (!(scale > 0)) return fail("a pinch scales by more than 0");
  auto shown = window();
  if (!shown) return fail("no key window");
  TouchDispatcher touches(shown);
  const FingerPath path = [at, scale](double progress) {
    const double half = kPinchSpread * (1 + (scale - 1) * progress) / 2;
    return std::vector<Point>{{at.x - half, at.y}, {at.x + half, at.y}};
  };
  if (!perform(touches, path, seconds, target)) return false;
  if (!touches.recognizer()) return fail("nothing there takes a pinch");
  return settle(true);
}

bool Driver::pinch(Point at, double scale, double seconds) { return pinchAround(at, scale, seconds, nullptr); }

bool Driver::pinchTag(int tag, double scale, double seconds) {
  auto view = gestureTarget(tag);
  return view && pinchAround(view->frameInWindow().center(), scale, seconds, view);
}

// A held button that no recogniser takes is tapped when the finger lifts, as on a phone.
bool Driver::hold(Point at, double seconds, const std::shared_ptr<View>& target) {
  auto shown = window();
  if (!shown) return fail("no key window");
  TouchDispatcher touches(shown);
  if (!perform(touches, [at](double) { return std::vector<Point>{at}; }, seconds, target)) return false;
  if (!touches.wasHandled()) return fail("nothing there takes a long press");
  return settle(true);
}

bool Driver::longPress(Point at, double seconds) { return hold(at, seconds, nullptr); }

bool Driver::longPressTag(int tag, double seconds) {
  auto view = gestureTarget(tag);
  return view && hold(view->frameInWindow().center(), seconds, view);
}

std::shared_ptr<ScrollView> Driver::findList(std::optional<int> tag) const {
  if (tag) return std::dynamic_pointer_cast<ScrollView>(findTag(*tag));
  auto page = topPage();
  if (page && page->isViewLoaded()) {
    if (auto found = firstVerticalList(page->view())) return found;
  }
  auto shown = window();
  return shown ? firstVerticalList(shown) : nullptr;
}

// The finger first scrolls to the edge, then pulls beyond it.
bool Driver::pull(std::optional<int> tag, bool down) {
  auto list = findList(tag);
  if (!list) return fail(tag ? "no visible scroll view with tag " + std::to_string(*tag) : "no visible list");
  if (!list->isScrollEnabled()) return fail("the list does not scroll");
  const double top = -list->contentInset().top;
  const double end = list->maximumContentOffset().y;
  const double from = list->contentOffset().y;
  const double travel = down ? (from - top) + kPullDistance : -((end - from) + kPullDistance);
  return dragFrom(list->frameInWindow().center(), {0, travel}, kGestureSeconds, list);
}

bool Driver::pullDown(std::optional<int> tag) { return pull(tag, true); }

bool Driver::pullUp(std::optional<int> tag) { return pull(tag, false); }

bool Driver::typeText(int tag, const std::string& text) {
  auto view = findTag(tag);
  auto field = std::dynamic_pointer_cast<TextField>(view);
  if (!field) return fail("no visible text field with tag " + std::to_string(tag));
  if (!field->isEffectivelyInteractive() || !field->isEnabled()) return fail("the text field is not editable");
  if (!field->becomeFirstResponder()) return fail("the text field refused to start editing");
  platform::RunLoop::main().runDue();
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t next = Utf8::nextBoundary(text, at);
    field->insertText(text.substr(at, next - at));
    platform::RunLoop::main().runDue();
    at = next;
  }
  return settle(true);
}

bool Driver::pressReturn() {
  auto field = TextField::currentFirstResponder();
  if (!field) return fail("no text field is being edited");
  field->pressReturn();
  return settle(true);
}

std::shared_ptr<TableView> Driver::findTable(std::optional<int> tag) const {
  auto found = find([tag](View& v) {
    return dynamic_cast<TableView*>(&v) && v.isEffectivelyVisible() && (!tag || v.tag() == *tag);
  });
  return std::static_pointer_cast<TableView>(found);
}

bool Driver::selectRow(int section, int row, std::optional<int> tableTag) {
  auto table = findTable(tableTag);
  if (!table) return fail("no visible table" + (tableTag ? " with tag " + std::to_string(*tableTag) : std::string()));
  if (!table->isValid({section, row})) {
    return fail("the table has no row " + std::to_string(row) + " in section " + std::to_string(section));
  }
  if (!table->isEffectivelyInteractive()) return fail("the table takes no touches");
  // A rider scrolls a row into sight before touching it.
  table->scrollToRow({section, row}, TableView::ScrollPosition::None, false);
  if (!table->userSelectRow({section, row})) return fail("the table does not allow selection");
  return settle(true);
}

bool Driver::tapSectionHeader(int section, std::optional<int> tableTag) {
  auto table = findTable(tableTag);
  if (!table) return fail("no visible table");
  auto header = table->headerView(section);
  if (!header) return fail("section " + std::to_string(section) + " has no header view");
  auto target = depthFirst(header, [](View& v) { return v.handlesTap() && v.isEffectivelyInteractive(); });
  if (!target) return fail("the header of section " + std::to_string(section) + " takes no taps");
  target->performTap();
  return settle(true);
}

bool Driver::pressAlertButton(const std::string& title) {
  auto shown = window();
  if (!shown) return fail("no key window");
  const auto overlays = shown->overlays();
  for (auto overlay = overlays.rbegin(); overlay != overlays.rend(); ++overlay) {
    auto panel = std::dynamic_pointer_cast<ModalPanel>(*overlay);
    if (!panel) continue;
    const int index = panel->indexOfButton(title);
    if (index < 0) continue;
    panel->pressButton(index);
    return settle(true);
  }
  return fail("no alert or sheet has a button \"" + title + "\"");
}

bool Driver::goBack() {
  auto page = topPage();
  auto navigation = page ? page->navigationController() : nullptr;
  if (!navigation || navigation->viewControllers().size() < 2) return fail("there is no page to go back to");
  navigation->popViewController(false);
  return settle(true);
}

bool Driver::goHome() {
  auto page = topPage();
  auto navigation = page ? page->navigationController() : nullptr;
  if (!navigation) return fail("the top page is on no navigation stack");
  navigation->popToRootViewController(false);
  return settle(true);
}

bool Driver::isAlertShown(const std::string& titleOrMessage) const {
  auto shown = window();
  if (!shown) return false;
  for (const auto& overlay : shown->overlays()) {
    auto panel = std::dynamic_pointer_cast<ModalPanel>(overlay);
    if (panel && (panel->title() == titleOrMessage || panel->message() == titleOrMessage)) return true;
  }
  return false;
}

bool Driver::isTextShown(const std::string& text) const {
  return find([&text](View& v) { return v.isEffectivelyVisible() && v.displayedText() == text; }) != nullptr;
}

const std::vector<ToastRecord>& Driver::toasts() const { return application().toasts(); }

bool Driver::toastSeen(const std::string& text) const {
  for (const auto& toast : toasts()) {
    if (toast.text == text) return true;
  }
  return false;
}

Json Driver::dumpTree() const {
  auto shown = window();
  return shown ? ViewTreeDump::of(*shown) : Json(nullptr);
}

bool Driver::screenshot(const std::string& path) const {
  auto shown = window();
  return shown && Renderer::writePng(*shown, path);
}

}  // namespace ui
