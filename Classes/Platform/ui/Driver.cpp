/*
 * Operates the user interface as a finger and keyboard would, and answers questions about what is
 * shown. Most actions look up views through searchRoots(), ask Sight for a point that can be
 * reached, and send touches there through a TouchDispatcher. They end in settle() or fail(), which
 * keep lastError_ and run the main loop's due work, so the next call sees the results. Alerts and
 * navigation are instead worked directly on their objects.
 */
#include "ui/Driver.h"

#include "RunLoop.h"
#include "ui/Application.h"
#include "ui/Keystrokes.h"
#include "ui/ModalPanel.h"
#include "ui/NavigationController.h"
#include "ui/Renderer.h"
#include "ui/ScrollView.h"
#include "ui/Sight.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"
#include "ui/TextField.h"
#include "ui/TouchDispatcher.h"
#include "ui/ViewTreeDump.h"
#include "ui/Window.h"

#include <algorithm>

namespace ui {

namespace {

std::shared_ptr<View> depthFirst(const std::shared_ptr<View>& view, const std::function<bool(View&)>& matches) {
  // The view itself is tested before its children, so a parent wins over a matching child.
  if (matches(*view)) return view;
  for (const auto& child : view->subviews()) {
    if (auto found = depthFirst(child, matches)) return found;
  }
  return nullptr;
}

std::shared_ptr<ScrollView> firstVerticalList(const std::shared_ptr<View>& view) {
  // Ends the search of a hidden branch; paging views below are skipped but still searched inside.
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

// The application is not owned and must outlive the driver.
Driver::Driver(Application& application) : application_(&application) {}

Driver::Driver() = default;

Application& Driver::application() const { return application_ ? *application_ : Application::shared(); }

std::shared_ptr<Window> Driver::window() const { return application().keyWindow(); }

bool Driver::fail(std::string message) {
  // Stores the message before the loop runs, and returns false so that callers can end with it.
  lastError_ = std::move(message);
  platform::RunLoop::main().runDue();
  return false;
}

bool Driver::settle(bool result) {
  // A false result leaves the message alone: editField() passes on a failure that editedField()
  // has already described.
  if (result) lastError_.clear();
  platform::RunLoop::main().runDue();
  return result;
}

std::shared_ptr<ViewController> Driver::topPage() const {
  auto shown = window();
  if (!shown) return nullptr;
  std::shared_ptr<ViewController> page = shown->rootViewController();
  while (page) {
    // Follows the first visible child at each level, from a container down to the page that has
    // none. A window without a root page gives null.
    auto children = page->visibleChildren();
    if (children.empty()) break;
    page = children.front();
  }
  return page;
}

std::string Driver::topPageTitle() const {
  auto page = topPage();
  if (!page) return {};
  // The navigation item's title goes first; the page's own is used only when that is empty.
  return page->navigationItem().title().empty() ? page->title() : page->navigationItem().title();
}

std::vector<std::shared_ptr<View>> Driver::searchRoots() const {
  std::vector<std::shared_ptr<View>> roots;
  auto shown = window();
  if (!shown) return roots;
  // Frames must be current before anything is sought or aimed at. While held_ is set the tree is
  // left as last laid out.
  if (!held_) shown->layoutTree();
  const auto& overlays = shown->overlays();
  // Both lists are walked from the back, so what was put on last is searched first: overlays, then
  // views placed straight on the window, then the top page, then everything.
  roots.insert(roots.end(), overlays.rbegin(), overlays.rend());
  const auto& root = shown->rootViewController();
  const View* rootView = root && root->isViewLoaded() ? root->view().get() : nullptr;
  const auto& onWindow = shown->subviews();
  for (auto view = onWindow.rbegin(); view != onWindow.rend(); ++view) {
    // The root page's view is left out here, or its whole tree would be searched before the top
    // page.
    if (view->get() != rootView) roots.push_back(*view);
  }
  if (auto page = topPage(); page && page->isViewLoaded()) roots.push_back(page->view());
  // The window comes last as a catch-all. It contains some of the earlier roots again, so a view
  // can be met twice.
  roots.push_back(shown);
  return roots;
}

std::vector<std::shared_ptr<View>> Driver::findAll(const std::function<bool(View&)>& matches) const {
  std::vector<std::shared_ptr<View>> found;
  std::function<void(const std::shared_ptr<View>&)> collect = [&](const std::shared_ptr<View>& view) {
    // Drops repeats, since the roots overlap; the first meeting decides the order, and callers try
    // candidates in that order.
    if (matches(*view) && std::find(found.begin(), found.end(), view) == found.end()) found.push_back(view);
    for (const auto& child : view->subviews()) collect(child);
  };
  for (const auto& root : searchRoots()) collect(root);
  return found;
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
    // The text must match whole, and a plain label that takes no taps is passed over.
    return v.isEffectivelyVisible() && v.displayedText() == text && TouchDispatcher::takesTaps(v);
  });
}

std::optional<Point> Driver::aim(View& view, const std::string& what) {
  auto shown = window();
  if (!shown) {
    fail("no key window");
    return std::nullopt;
  }
  const SightResult sight = Sight::reachable(*shown, view);
  // On failure the reason from Sight becomes the message, after the name of the target.
  if (!sight) {
    fail(what + " " + sight.problem);
    return std::nullopt;
  }
  return sight.centre;
}

std::optional<Point> Driver::aim(const std::vector<std::shared_ptr<View>>& candidates, const std::string& what) {
  auto shown = window();
  // Sets no message here: callers report an empty list themselves, and without a window findAll()
  // finds nothing.
  if (!shown || candidates.empty()) return std::nullopt;
  for (const auto& candidate : candidates) {
    // Several views may share a tag or a text; the first that a finger can reach is used, even if
    // an earlier one is covered.
    if (const SightResult sight = Sight::reachable(*shown, *candidate)) return sight.centre;
  }
  // None can be reached, so this aims at the first again just to record why.
  return aim(*candidates.front(), what);
}

bool Driver::tapThrough(Point point, const std::string& what) {
  TouchDispatcher touches(window());
  // A touch that nothing took has no end to send; wasHandled() then decides between success and
  // failure.
  if (touches.begin({point})) touches.end();
  if (!touches.wasHandled()) return fail(what + " did not take the tap");
  return settle(true);
}

bool Driver::tapTag(int tag) {
  // Gathers every match instead of the first, so a covered view does not hide a reachable one with
  // the same tag.
  const auto candidates = findAll([tag](View& v) { return v.tag() == tag && v.isEffectivelyVisible(); });
  if (candidates.empty()) return fail("no visible view with tag " + std::to_string(tag));
  const auto point = aim(candidates, tagged(tag));
  return point && tapThrough(*point, tagged(tag));
}

bool Driver::tapText(const std::string& text) {
  const auto candidates = findAll([&text](View& v) {
    return v.isEffectivelyVisible() && v.displayedText() == text && TouchDispatcher::takesTaps(v);
  });
  const std::string what = "\"" + text + "\"";
  if (candidates.empty()) return fail("no visible view that can be tapped shows " + what);
  const auto point = aim(candidates, what);
  return point && tapThrough(*point, what);
}

bool Driver::tapAt(Point point) {
  auto shown = window();
  if (!shown) return fail("no key window");
  TouchDispatcher touches(shown);
  // Takes the point as given, with no check by Sight; the two messages tell a touch nobody took
  // from one that was taken but led to nothing.
  if (!touches.begin({point})) return fail("nothing takes a tap at that point");
  touches.end();
  if (!touches.wasHandled()) return fail("nothing under the point takes taps");
  return settle(true);
}

std::optional<Point> Driver::gesturePoint(int tag) {
  const auto candidates = findAll([tag](View& v) { return v.tag() == tag && v.isEffectivelyVisible(); });
  if (candidates.empty()) {
    fail("no visible view with tag " + std::to_string(tag));
    return std::nullopt;
  }
  return aim(candidates, tagged(tag));
}

bool Driver::perform(TouchDispatcher& touches, const FingerPath& path, double seconds) {
  // The path maps progress from 0 to 1 to the positions of all fingers, so one loop serves drags,
  // pinches and long presses.
  if (!touches.begin(path(0))) return fail("nothing takes touches where the gesture starts");
  auto& loop = platform::RunLoop::main();
  for (int move = 1; move <= kGestureMoves; ++move) {
    // Time passes before each move, so timers such as that of a long press can fire during the
    // gesture. With 0 seconds the moves follow at once.
    if (seconds > 0) loop.runFor(seconds / kGestureMoves);
    // Were kGestureMoves 10, progress would go 0.1, 0.2 and so on; the last move is at exactly 1,
    // the full travel.
    touches.move(path(static_cast<double>(move) / kGestureMoves));
  }
  touches.end();
  // Says only that the touches were delivered; the caller still has to ask whether anything used
  // them.
  return true;
}

bool Driver::drag(Point from, Point by, double seconds) {
  auto shown = window();
  if (!shown) return fail("no key window");
  TouchDispatcher touches(shown);
  const FingerPath path = [from, by](double progress) {
    // A straight line: from (100, 400) by (0, -200) the finger is at (100, 300) halfway.
    return std::vector<Point>{{from.x + by.x * progress, from.y + by.y * progress}};
  };
  if (!perform(touches, path, seconds)) return false;
  // Asks for a recogniser and not wasHandled(), so a gesture that ends up as a mere tap does not
  // pass for a drag.
  if (!touches.recognizer()) return fail("nothing there takes a drag that way");
  return settle(true);
}

bool Driver::dragTag(int tag, Point by, double seconds) {
  const auto from = gesturePoint(tag);
  return from && drag(*from, by, seconds);
}

bool Driver::pinch(Point at, double scale, double seconds) {
  // Written as a negation so that NaN is refused too.
  if (!(scale > 0)) return fail("a pinch scales by more than 0");
  auto shown = window();
  if (!shown) return fail("no key window");
  TouchDispatcher touches(shown);
  const FingerPath path = [at, scale](double progress) {
    // Half the distance between the fingers, which stay level around the centre. With scale 2 the
    // distance grows from kPinchSpread to twice that, being 1.5 times at progress 0.5; with scale
    // 0.5 it shrinks to half.
    const double half = kPinchSpread * (1 + (scale - 1) * progress) / 2;
    return std::vector<Point>{{at.x - half, at.y}, {at.x + half, at.y}};
  };
  if (!perform(touches, path, seconds)) return false;
  if (!touches.recognizer()) return fail("nothing there takes a pinch");
  return settle(true);
}

bool Driver::pinchTag(int tag, double scale, double seconds) {
  const auto at = gesturePoint(tag);
  return at && pinch(*at, scale, seconds);
}

// A held button that no recogniser takes is tapped when the finger lifts, as on a phone.
bool Driver::longPress(Point at, double seconds) {
  auto shown = window();
  if (!shown) return fail("no key window");
  TouchDispatcher touches(shown);
  if (!perform(
          touches, [at](double) { return std::vector<Point>{at}; }, seconds))
    return false;
  if (!touches.wasHandled()) return fail("nothing there takes a long press");
  return settle(true);
}

bool Driver::longPressTag(int tag, double seconds) {
  const auto at = gesturePoint(tag);
  return at && longPress(*at, seconds);
}

std::shared_ptr<ScrollView> Driver::findList(std::optional<int> tag) const {
  // A view with the tag that is no scroll view gives null, not the first list.
  if (tag) return std::dynamic_pointer_cast<ScrollView>(findTag(*tag));
  auto page = topPage();
  if (page && page->isViewLoaded()) {
    if (auto found = firstVerticalList(page->view())) return found;
  }
  // The top page has no list of its own, so the whole window is searched.
  auto shown = window();
  return shown ? firstVerticalList(shown) : nullptr;
}

// The finger first scrolls to the edge, then pulls beyond it.
bool Driver::pull(std::optional<int> tag, bool down) {
  auto list = findList(tag);
  if (!list) return fail(tag ? "no visible scroll view with tag " + std::to_string(*tag) : "no visible list");
  if (!list->isScrollEnabled()) return fail("the list does not scroll");
  // The drag starts at a point of the list that a finger can reach, so a covered list fails here.
  const auto from = aim(*list, "the list");
  if (!from) return false;
  const double top = -list->contentInset().top;
  const double end = list->maximumContentOffset().y;
  const double offset = list->contentOffset().y;
  // A positive travel moves the finger down. From offset 50 with the top at 0 a pull down goes 50
  // plus kPullDistance; from 50 with the end at 300 a pull up goes minus (250 plus kPullDistance).
  const double travel = down ? (offset - top) + kPullDistance : -((end - offset) + kPullDistance);
  return drag(*from, {0, travel}, kGestureSeconds);
}

bool Driver::pullDown(std::optional<int> tag) { return pull(tag, true); }

bool Driver::pullUp(std::optional<int> tag) { return pull(tag, false); }

std::shared_ptr<TextField> Driver::editedField(int tag) {
  const auto candidates =
      findAll([tag](View& v) { return v.tag() == tag && v.isEffectivelyVisible() && v.isTextInput(); });
  std::shared_ptr<TextField> field;
  for (const auto& candidate : candidates) {
    auto asField = std::dynamic_pointer_cast<TextField>(candidate);
    // A field already being edited is returned at once, without a tap that could move its cursor.
    // Otherwise the first text field found is used.
    if (asField && asField->isFirstResponder()) return asField;
    if (asField && !field) field = asField;
  }
  if (!field) {
    fail("no visible text field with tag " + std::to_string(tag));
    return nullptr;
  }
  if (!field->isEffectivelyInteractive() || !field->isEnabled()) {
    fail("the text field is not editable");
    return nullptr;
  }
  // A finger taps the field to put the cursor in it.
  const std::string what = "the text field with tag " + std::to_string(tag);
  const auto point = aim(*field, what);
  if (!point) return nullptr;
  TouchDispatcher touches(window());
  if (touches.begin({*point})) touches.end();
  // Work put off by the tap must run before the check below. Having become first responder is the
  // only proof of success; whether the tap was handled is not asked.
  platform::RunLoop::main().runDue();
  if (!field->isFirstResponder()) {
    fail(what + " did not start editing when tapped");
    return nullptr;
  }
  return field;
}

bool Driver::editField(int tag) { return settle(editedField(tag) != nullptr); }

bool Driver::typeText(int tag, const std::string& text) {
  // Keystrokes is told no field, so the right one must be in editing before it types.
  if (!editedField(tag)) return false;
  Keystrokes::type(text, [] { platform::RunLoop::main().runDue(); });
  return settle(true);
}

bool Driver::clearText(int tag) {
  if (!editedField(tag)) return false;
  // The field can refuse, so clearing may fail even though editing began.
  if (!Keystrokes::deleteAll([] { platform::RunLoop::main().runDue(); })) {
    return fail("the text field refused to delete its text");
  }
  return settle(true);
}

bool Driver::pressReturn() {
  if (!Keystrokes::pressReturn()) return fail("no text field is being edited");
  return settle(true);
}

std::shared_ptr<TableView> Driver::findTable(std::optional<int> tag) const {
  // The cast in the test ensures that the match is a table, which makes the static cast below
  // valid. Without a tag any visible table will do.
  auto found = find(
      [tag](View& v) { return dynamic_cast<TableView*>(&v) && v.isEffectivelyVisible() && (!tag || v.tag() == *tag); });
  return std::static_pointer_cast<TableView>(found);
}

// A finger scrolls the least first, then further until the row is clear of
// whatever covers the table's edges (a bar, the ticker, a floating button).
bool Driver::selectRow(int section, int row, std::optional<int> tableTag) {
  auto table = findTable(tableTag);
  if (!table) return fail("no visible table" + (tableTag ? " with tag " + std::to_string(*tableTag) : std::string()));
  const IndexPath path{section, row};
  const std::string what = "row " + std::to_string(row) + " of section " + std::to_string(section);
  // Checked before scrolling, so a wrong index ends in a message and never reaches scrollToRow().
  if (!table->isValid(path)) return fail("the table has no " + what);
  auto shown = window();
  if (!shown) return fail("no key window");
  using Position = TableView::ScrollPosition;
  std::shared_ptr<TableViewCell> cell;
  for (Position position : {Position::None, Position::Middle, Position::Top}) {
    table->scrollToRow(path, position, false);
    // Lays out after each scroll, so that the row's cell and its place are current when Sight
    // looks at them.
    shown->layoutTree();
    cell = table->cellForRow(path);
    if (!cell) return fail("the table shows no cell for " + what);
    // Taps at the first position where the row can be reached; the later ones are tried only if it
    // is still blocked.
    if (const SightResult sight = Sight::reachable(*shown, *cell)) return tapThrough(sight.centre, what);
  }
  // The loop has run at least once and returned on a null cell, so cell is set here. The reason
  // given is that of the last position.
  return fail(what + " " + Sight::reachable(*shown, *cell).problem);
}

bool Driver::tapSectionHeader(int section, std::optional<int> tableTag) {
  auto table = findTable(tableTag);
  if (!table) return fail("no visible table");
  if (section < 0 || section >= table->numberOfSections())
    return fail("the table has no section " + std::to_string(section));
  table->scrollRectToVisible(table->rectForHeader(section), false);
  auto header = table->headerView(section);
  if (!header) return fail("section " + std::to_string(section) + " has no header view");
  // The search starts with the header itself, so either it or a view inside it may take the tap.
  auto target = depthFirst(header, [](View& v) { return v.handlesTap() && v.isEffectivelyInteractive(); });
  const std::string what = "the header of section " + std::to_string(section);
  if (!target) return fail(what + " takes no taps");
  const auto point = aim(*target, what);
  return point && tapThrough(*point, what);
}

bool Driver::pressAlertButton(const std::string& title) {
  auto shown = window();
  if (!shown) return fail("no key window");
  // A copy, since pressing a button may take the panel off the window's own list.
  const auto overlays = shown->overlays();
  for (auto overlay = overlays.rbegin(); overlay != overlays.rend(); ++overlay) {
    auto panel = std::dynamic_pointer_cast<ModalPanel>(*overlay);
    if (!panel) continue;
    const int index = panel->indexOfButton(title);
    // A panel without such a button is passed over, so one beneath it can still be pressed.
    if (index < 0) continue;
    panel->pressButton(index);
    return settle(true);
  }
  return fail("no alert or sheet has a button \"" + title + "\"");
}

bool Driver::goBack() {
  auto page = topPage();
  auto navigation = page ? page->navigationController() : nullptr;
  // The first page of a stack cannot be popped, so at least two are needed.
  if (!navigation || navigation->viewControllers().size() < 2) return fail("there is no page to go back to");
  navigation->popViewController(false);
  return settle(true);
}

bool Driver::goHome() {
  auto page = topPage();
  auto navigation = page ? page->navigationController() : nullptr;
  if (!navigation) return fail("the top page is on no navigation stack");
  // Has no check of the depth, so it also reports success when the first page is already on top.
  navigation->popToRootViewController(false);
  return settle(true);
}

bool Driver::isAlertShown(const std::string& titleOrMessage) const {
  auto shown = window();
  if (!shown) return false;
  for (const auto& overlay : shown->overlays()) {
    auto panel = std::dynamic_pointer_cast<ModalPanel>(overlay);
    // Either the title or the message may match, but as a whole, not in part.
    if (panel && (panel->title() == titleOrMessage || panel->message() == titleOrMessage)) return true;
  }
  return false;
}

bool Driver::isTextShown(const std::string& text) const {
  return isAnyShown([&text](View& v) { return v.displayedText() == text; });
}

bool Driver::isTagShown(int tag) const {
  return isAnyShown([tag](View& v) { return v.tag() == tag; });
}

bool Driver::isAnyShown(const std::function<bool(View&)>& matches) const {
  auto shown = window();
  if (!shown) return false;
  // Visible by its flags is not enough: a view may lie outside the window or under another, so the
  // matches must pass Sight as well. One that is seen suffices.
  const auto candidates = findAll([&matches](View& v) { return v.isEffectivelyVisible() && matches(v); });
  return std::any_of(candidates.begin(), candidates.end(),
                     [&shown](const auto& view) { return static_cast<bool>(Sight::seen(*shown, *view)); });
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
  if (!shown) return nullptr;
  // While held_ is set the tree is described as last laid out, in line with searchRoots(), which
  // then lays nothing out either.
  return held_ ? ViewTreeDump::asLaidOut(*shown) : ViewTreeDump::of(*shown);
}

bool Driver::screenshot(const std::string& path) const {
  auto shown = window();
  if (!shown) return false;
  return held_ ? Renderer::writePngAsLaidOut(*shown, path) : Renderer::writePng(*shown, path);
}

}  // namespace ui
