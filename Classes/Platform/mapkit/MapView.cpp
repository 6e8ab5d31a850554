/*
 * Shows a city map that can be panned, pinched and tapped, with annotation views, a bubble and
 * polylines on it. The region is kept as centre_, in map points, and zoom_; projection() derives
 * screen positions from these two. Region changes end in regionChanged(), which places the
 * annotation views anew, marks the display changed and, once finished, tells the delegate.
 * Annotation views are asked of the delegate when their point comes near the visible area, and go
 * to a pool by identifier when it leaves.
 */
#include "mapkit/MapView.h"

#include "mapkit/CityLabels.h"
#include "mapkit/CityMapPainter.h"
#include "mapkit/CityMapStore.h"
#include "mapkit/Mercator.h"
#include "ui/Painter.h"
#include "ui/PanGestureRecognizer.h"
#include "ui/PinchGestureRecognizer.h"
#include "ui/TapGestureRecognizer.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace mapkit {
namespace {

// Annotations this far off the edges keep their views, so a small pan asks for none.
constexpr double kAnnotationMargin = 48;

}  // namespace

MapView::MapView(ui::Rect frame) : ui::View(frame) {
  setClipsToBounds(true);
}

MapView::~MapView() = default;

void MapView::didMoveToSuperview() { setUpOnce(); }

// Cannot run in the constructor, where shared_from_this() does not work yet. The flag keeps a
// second move to a superview from adding the recognizers again.
void MapView::setUpOnce() {
  if (setUp_) return;
  setUp_ = true;
  auto self = std::static_pointer_cast<MapView>(shared_from_this());
  auto pan = std::make_shared<ui::PanGestureRecognizer>();
  pan->addTarget(std::weak_ptr<MapView>(self), &MapView::panned);
  addGestureRecognizer(pan);
  auto pinch = std::make_shared<ui::PinchGestureRecognizer>();
  pinch->addTarget(std::weak_ptr<MapView>(self), &MapView::pinched);
  addGestureRecognizer(pinch);
  auto tap = std::make_shared<ui::TapGestureRecognizer>();
  tap->addTarget(std::weak_ptr<MapView>(self), &MapView::tapped);
  addGestureRecognizer(tap);
  if (callout_) bringSubviewToFront(callout_);
  loadCity();
}

void MapView::loadCity() {
  std::weak_ptr<MapView> weak = std::static_pointer_cast<MapView>(shared_from_this());
  CityMapStore& store = CityMapStore::shared();
  // The map may arrive after this view is gone, so the callback holds it weakly. A null map leaves
  // the present one in place.
  store.fetch(store.city(), [weak](std::shared_ptr<const CityMap> map) {
    if (auto self = weak.lock(); self && map) self->setCityMap(std::move(map));
  });
}

void MapView::setCityMap(std::shared_ptr<const CityMap> map) {
  cityMap_ = std::move(map);
  // The cache is made for one map and is replaced along with it. drawCity() relies on this
  // pairing: it tests tiles_ and then reads cityMap_.
  tiles_ = cityMap_ ? std::make_unique<CityTileCache>(cityMap_) : nullptr;
  ui::DisplayChanges::markChanged();
}

// --- The region ---

Coordinate2D MapView::centerCoordinate() const { return Mercator::coordinateForMapPoint(centre_); }

void MapView::setCenterCoordinate(Coordinate2D centre, bool) {
  setCenterMapPoint(Mercator::mapPointForCoordinate(centre));
}

void MapView::setCenterMapPoint(MapPoint centre) {
  centre_ = centre;
  regionChanged(true);
}

void MapView::setZoomLevel(double zoomLevel) {
  zoom_ = std::clamp(zoomLevel, kMinZoomLevel, kMaxZoomLevel);
  regionChanged(true);
}

MapProjection MapView::projection() const {
  const double perPoint = Mercator::mapPointsPerScreenPoint(zoom_);
  const ui::Size size = bounds().size;
  // The origin is the centre less half the view: at 2 map points per screen point, a view 320 wide
  // centred on x 1000 starts at 1000 - 160 * 2 = 680.
  return {{centre_.x - size.width / 2 * perPoint, centre_.y - size.height / 2 * perPoint}, perPoint};
}

MapRect MapView::visibleMapRect() const { return projection().rectFor(bounds().size); }

void MapView::setVisibleMapRect(const MapRect& rect, const ui::EdgeInsets& padding) {
  const ui::Size size = bounds().size;
  // At least one point each way, so that padding as large as the view cannot cause a division by
  // zero or a negative scale.
  const double width = std::max(size.width - padding.left - padding.right, 1.0);
  const double height = std::max(size.height - padding.top - padding.bottom, 1.0);
  // A rectangle without extent, such as a single point, would lead to log2(0); it keeps the zoom
  // and only moves the centre.
  if (rect.width > 0 || rect.height > 0) {
    // The larger ratio wins so that both sides fit: 6400 by 1000 map points in an area of 320 by
    // 400 give max(20, 2.5) = 20.
    const double perPoint = std::max(rect.width / width, rect.height / height);
    // The level falls by one each time the scale doubles: 1 map point per screen point is level
    // 20, 8 are level 17.
    zoom_ = std::clamp(20 - std::log2(perPoint), kMinZoomLevel, kMaxZoomLevel);
  }
  // The rectangle's centre lies in the middle of the padded area.
  const double perPoint = Mercator::mapPointsPerScreenPoint(zoom_);
  const MapPoint middle = rect.centre();
  // Uses the scale after clamping, which may differ from the fitted one. With 100 points more
  // padding at the top than at the bottom, the centre moves 50 screen points north, so the
  // rectangle shows 50 lower.
  centre_ = {middle.x - (padding.left - padding.right) / 2 * perPoint,
             middle.y - (padding.top - padding.bottom) / 2 * perPoint};
  regionChanged(true);
}

ui::Point MapView::convertCoordinate(Coordinate2D coordinate) const {
  return projection().pointFor(Mercator::mapPointForCoordinate(coordinate));
}

Coordinate2D MapView::convertPoint(ui::Point point) const {
  return Mercator::coordinateForMapPoint(projection().mapPointFor(point));
}

void MapView::regionChanged(bool finished) {
  placeAnnotationViews();
  ui::DisplayChanges::markChanged();
  // During a gesture the views follow the map, but the delegate hears only of its end.
  if (!finished) return;
  if (auto delegate = delegate_.lock()) delegate->regionDidChange(*this, false);
}

void MapView::panned(ui::PanGestureRecognizer& pan) {
  using State = ui::GestureRecognizerState;
  if (pan.state() == State::Began) gestureStartCentre_ = centre_;
  const ui::Point moved = pan.translationInView(this);
  const double perPoint = Mercator::mapPointsPerScreenPoint(zoom_);
  // Counted from the centre at the gesture's start, so that no movement is added twice. The map
  // follows the finger: a drag of 50 to the right at 2 map points per screen point moves the
  // centre 100 west.
  centre_ = {gestureStartCentre_.x - moved.x * perPoint, gestureStartCentre_.y - moved.y * perPoint};
  regionChanged(pan.state() == State::Ended);
}

void MapView::pinched(ui::PinchGestureRecognizer& pinch) {
  using State = ui::GestureRecognizerState;
  if (pinch.state() == State::Began) gestureStartZoom_ = zoom_;
  // The logarithm turns a scale into levels: 2 adds one, 0.5 takes one away. A scale of zero or
  // less has no logarithm and leaves the zoom as it is.
  if (pinch.scale() > 0) zoom_ = std::clamp(gestureStartZoom_ + std::log2(pinch.scale()), kMinZoomLevel, kMaxZoomLevel);
  regionChanged(pinch.state() == State::Ended);
}

void MapView::tapped(ui::TapGestureRecognizer& tap) {
  if (tap.state() != ui::GestureRecognizerState::Ended) return;
  const ui::Point at = tap.locationInView(this);
  // Comes before the delegate is looked up, so a tap closes the bubble even when nobody listens.
  deselectAnnotation();
  auto delegate = delegate_.lock();
  if (!delegate) return;
  if (const auto place = placeAt(at))
    delegate->onClickedMapPoi(*this, *place);
  else
    delegate->onClickedMapBlank(*this, convertPoint(at));
}

std::optional<MapPoi> MapView::placeAt(ui::Point point) const {
  if (!cityMap_ || !CityLabels::placesShown(zoom_)) return std::nullopt;
  // Only the places lettered on the tiles shown, their labels stretched as the tiles are.
  const int tileZoom = static_cast<int>(std::lround(zoom_));
  const double stretch = std::exp2(zoom_ - tileZoom);
  // The dot is small: a finger near it counts.
  constexpr double kDotReach = 12;
  const MapProjection where = projection();
  for (const CityLabels::PlaceLabel& label : cityMap_->labelsAt(tileZoom).places()) {
    const ui::Point dot = where.pointFor(label.place->point);
    const ui::Size size{label.size.width * stretch, label.size.height * stretch};
    // Labels are tried in their stored order and the first hit wins, even if a later dot is
    // nearer.
    if (CityLabels::placeLabelBox(dot, size).contains(point) || std::hypot(point.x - dot.x, point.y - dot.y) <= kDotReach)
      return MapPoi{label.place->name, Mercator::coordinateForMapPoint(label.place->point)};
  }
  return std::nullopt;
}

// --- Annotations ---

void MapView::addAnnotation(const std::shared_ptr<Annotation>& annotation) {
  if (!annotation) return;
  annotations_.push_back(annotation);
  placeAnnotationViews();
}

void MapView::addAnnotations(const std::vector<std::shared_ptr<Annotation>>& annotations) {
  for (const auto& annotation : annotations) {
    if (annotation) annotations_.push_back(annotation);
  }
  // One placement after the whole list is in, so the delegate is asked for views only once all of
  // them are known.
  placeAnnotationViews();
}

void MapView::removeAnnotation(const std::shared_ptr<Annotation>& annotation) { removeAnnotations({annotation}); }

// The list is a copy, so erasing from annotations_ cannot disturb the loop.
void MapView::removeAnnotations(std::vector<std::shared_ptr<Annotation>> annotations) {
  for (const auto& annotation : annotations) {
    if (!annotation) continue;
    // Must precede the recycling: deselectAnnotation() finds the view through shownViews_ to clear
    // its selected state.
    if (selected_ == annotation) deselectAnnotation();
    recycleViewOf(*annotation);
    // Takes out every entry of this annotation, even when it was added twice.
    std::erase(annotations_, annotation);
  }
  ui::DisplayChanges::markChanged();
}

std::shared_ptr<AnnotationView> MapView::viewForAnnotation(const Annotation& annotation) const {
  const auto found = shownViews_.find(&annotation);
  return found == shownViews_.end() ? nullptr : found->second;
}

std::shared_ptr<AnnotationView> MapView::dequeueReusableAnnotationViewWithIdentifier(const std::string& identifier) {
  // An identifier not seen before gets an empty pool here, and the caller gets null.
  auto& pool = reusable_[identifier];
  if (pool.empty()) return nullptr;
  auto view = pool.back();
  // A view handed out leaves the pool, so that two annotations cannot share it.
  pool.pop_back();
  return view;
}

void MapView::placeAnnotationViews() {
  // In a view 320 wide, points from x -48 up to 368 keep their views.
  const ui::Rect shown = bounds().insetBy(-kAnnotationMargin, -kAnnotationMargin);
  const MapProjection where = projection();
  // A copy: the delegate may change the annotations while it is asked for views.
  const auto annotations = annotations_;
  for (const auto& annotation : annotations) {
    const ui::Point at = where.pointFor(Mercator::mapPointForCoordinate(annotation->coordinate()));
    if (shown.contains(at)) {
      showViewFor(annotation, at);
    } else {
      recycleViewOf(*annotation);
    }
  }
  // The bubble hangs on a view that may just have moved or been recycled.
  if (callout_ && selected_) showCallout();
}

void MapView::showViewFor(const std::shared_ptr<Annotation>& annotation, ui::Point at) {
  auto view = viewForAnnotation(*annotation);
  if (!view) {
    auto delegate = delegate_.lock();
    if (!delegate) return;
    view = delegate->viewForAnnotation(*this, annotation);
    // Without a view nothing is recorded, so the delegate is asked again at the next placement.
    if (!view) return;
    view->setAnnotation(annotation);
    // Recycling does not clear the selected state, so a reused view is reset here.
    view->setSelected(false);
    // Held weakly, so that a view waiting in the pool does not keep a removed annotation alive.
    std::weak_ptr<Annotation> weakAnnotation = annotation;
    view->setTapAction([this, weakAnnotation] {
      if (auto tapped = weakAnnotation.lock()) selectAnnotation(tapped);
    });
    shownViews_[annotation.get()] = view;
    stack(view);
  }
  view->placeAt(at);
}

void MapView::stack(const std::shared_ptr<AnnotationView>& view) {
  // Under the bubble and under the first view of a higher layer, so above
  // every view of its own layer shown before it.
  const auto& views = subviews();
  const auto above = std::find_if(views.begin(), views.end(), [&](const std::shared_ptr<ui::View>& other) {
    if (other == callout_) return true;
    const auto mark = std::dynamic_pointer_cast<AnnotationView>(other);
    return mark && mark->displayLayer() > view->displayLayer();
  });
  // With no such view the index is the number of subviews, which means on top. Among layers 0, 0,
  // 1 and the bubble, a new view of layer 0 goes in at index 2.
  insertSubview(view, static_cast<std::size_t>(above - views.begin()));
}

void MapView::recycleViewOf(const Annotation& annotation) {
  const auto found = shownViews_.find(&annotation);
  if (found == shownViews_.end()) return;
  // This pointer keeps the view alive between leaving the map and superview and reaching the pool.
  auto view = found->second;
  shownViews_.erase(found);
  view->removeFromSuperview();
  view->setAnnotation(nullptr);
  // A view without an identifier could not be asked for again, so it is let go.
  if (!view->reuseIdentifier().empty()) reusable_[view->reuseIdentifier()].push_back(view);
}

void MapView::selectAnnotation(const std::shared_ptr<Annotation>& annotation, bool) {
  // Selecting the selected annotation again does nothing, so the delegate is not told twice.
  if (!annotation || selected_ == annotation) return;
  deselectAnnotation();
  selected_ = annotation;
  auto view = viewForAnnotation(*annotation);
  // An annotation with no view on show stays selected, but gets no bubble and no call to the
  // delegate.
  if (!view) return;
  view->setSelected(true);
  if (view->canShowCallout() && !annotation->title().empty()) {
    callout_ = std::make_shared<CalloutView>(annotation->title(), annotation->subtitle());
    callout_->setTapAction([this] {
      // Looked up at the tap, since the annotation's view may have been recycled or replaced after
      // the bubble was made.
      auto tapped = selected_ ? viewForAnnotation(*selected_) : nullptr;
      auto delegate = delegate_.lock();
      if (tapped && delegate) delegate->annotationViewForBubbleTapped(*this, *tapped);
    });
    addSubview(callout_);
    showCallout();
  }
  if (auto delegate = delegate_.lock()) delegate->didSelectAnnotationView(*this, *view);
}

void MapView::deselectAnnotation(bool) {
  if (selected_) {
    if (auto view = viewForAnnotation(*selected_)) view->setSelected(false);
  }
  selected_.reset();
  if (callout_) callout_->removeFromSuperview();
  callout_.reset();
  ui::DisplayChanges::markChanged();
}

// Needs both callout_ and selected_ set, as its callers see to. While the annotation has no view
// the bubble is hidden rather than removed, so it can return when the map is moved back.
void MapView::showCallout() {
  auto view = viewForAnnotation(*selected_);
  if (!view) {
    callout_->setHidden(true);
    return;
  }
  callout_->setHidden(false);
  // Points at the middle of the view's top edge: a frame at x 100, y 200 and 30 wide gives (115,
  // 200).
  callout_->pointAt({view->frame().midX(), view->frame().minY()});
}

// --- Overlays ---

void MapView::addOverlay(const std::shared_ptr<Polyline>& overlay) {
  auto delegate = delegate_.lock();
  // The delegate is asked just this once. An overlay that gets no view stays in the list, but
  // draw() passes over it.
  auto view = delegate && overlay ? delegate->viewForOverlay(*this, overlay) : nullptr;
  overlays_.push_back({overlay, view});
  ui::DisplayChanges::markChanged();
}

void MapView::removeOverlay(const std::shared_ptr<Polyline>& overlay) { removeOverlays({overlay}); }

void MapView::removeOverlays(const std::vector<std::shared_ptr<Polyline>>& overlays) {
  for (const auto& overlay : overlays) {
    std::erase_if(overlays_, [&](const OverlayEntry& entry) { return entry.polyline == overlay; });
  }
  ui::DisplayChanges::markChanged();
}

std::vector<std::shared_ptr<Polyline>> MapView::overlays() const {
  std::vector<std::shared_ptr<Polyline>> list;
  for (const OverlayEntry& entry : overlays_) list.push_back(entry.polyline);
  return list;
}

// --- Drawing ---

void MapView::layoutSubviews() { placeAnnotationViews(); }

void MapView::draw(cairo_t* cr) const {
  // Land wherever the city's tiles do not reach, and under a map not yet loaded.
  ui::Painter::fill(cr, bounds(), CityMapPainter::kLandColor);
  drawCity(cr);
  const MapProjection where = projection();
  const MapRect visible = visibleMapRect();
  // Drawn in the order they were added, so later lines lie on top.
  for (const OverlayEntry& entry : overlays_) {
    if (!entry.view) continue;
    const MapRect box = entry.polyline->boundingMapRect();
    // A line running straight along an axis has a box without width or height. One map point each
    // way lets it count even right on the visible area's left or top edge.
    const MapRect reach{box.origin, std::max(box.width, 1.0), std::max(box.height, 1.0)};
    if (reach.intersects(visible)) entry.view->draw(cr, where);
  }
}

void MapView::drawCity(cairo_t* cr) const {
  if (!tiles_) return;
  double pixelScale = 1;
  double unused = 0;
  // Gives the device pixels per screen point, so that tiles are asked for at the resolution of the
  // surface.
  cairo_user_to_device_distance(cr, &pixelScale, &unused);
  // The lower bound keeps the divisions by pixelScale below away from zero.
  pixelScale = std::max(std::abs(pixelScale), 0.25);
  // Tiles of the nearest whole zoom level, stretched to the zoom shown.
  const int tileZoom = static_cast<int>(std::lround(zoom_));
  const double stretch = std::exp2(zoom_ - tileZoom);
  // Map points across one tile at the whole level, not at the zoom shown, since columns and rows
  // are counted on that level's grid.
  const double span = CityTileCache::kTileSize * Mercator::mapPointsPerScreenPoint(tileZoom);
  const MapProjection where = projection();
  const MapRect visible = visibleMapRect();
  const MapRect city = cityMap_->bounds();
  // Limits the tiles to the city and one tile around it. Only the origin is used, so the size
  // stays zero.
  const MapRect area{{std::max(visible.origin.x, city.origin.x - span), std::max(visible.origin.y, city.origin.y - span)},
                     0, 0};
  const long firstColumn = static_cast<long>(std::floor(area.origin.x / span));
  const long firstRow = static_cast<long>(std::floor(area.origin.y / span));
  // Both ends are drawn: with a span of 1000, x from 2500 to 4200 takes columns 2 to 4. Far from
  // the city the last falls below the first and the loops draw nothing.
  const long lastColumn = static_cast<long>(std::floor(std::min(visible.maxX(), city.maxX() + span) / span));
  const long lastRow = static_cast<long>(std::floor(std::min(visible.maxY(), city.maxY() + span) / span));
  const bool exact = std::abs(stretch - 1) < 1e-9;
  for (long row = firstRow; row <= lastRow; ++row) {
    for (long column = firstColumn; column <= lastColumn; ++column) {
      cairo_surface_t* tile = tiles_->tile(tileZoom, column, row, pixelScale);
      ui::Point at = where.pointFor({column * span, row * span});
      // Unstretched tiles are set on whole device pixels to stay sharp: at pixelScale 2, x 10.3
      // becomes round(20.6) / 2 = 10.5.
      if (exact) at = {std::round(at.x * pixelScale) / pixelScale, std::round(at.y * pixelScale) / pixelScale};
      cairo_save(cr);
      cairo_translate(cr, at.x, at.y);
      // Tile surfaces are measured in device pixels; the division brings them back to screen
      // points, and the stretch takes them to the zoom shown.
      cairo_scale(cr, stretch / pixelScale, stretch / pixelScale);
      cairo_set_source_surface(cr, tile, 0, 0);
      cairo_pattern_set_filter(cairo_get_source(cr), exact ? CAIRO_FILTER_FAST : CAIRO_FILTER_GOOD);
      // Repeats the edge pixels outward; otherwise smoothing would mix in transparency at the
      // borders and show seams between tiles.
      cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
      const double size = CityTileCache::kTileSize * pixelScale;
      cairo_rectangle(cr, 0, 0, size, size);
      cairo_fill(cr);
      cairo_restore(cr);
    }
  }
}

}  // namespace mapkit
