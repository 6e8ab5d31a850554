#include "PngPixels.h"
#include "RenderFixture.h"
#include "ui/Renderer.h"
#include "ui/ScrollView.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

using ui::Color;
using ui::Rect;

// A view that fills itself red and counts how often it was drawn.
class CountedView : public ui::View {
 public:
  explicit CountedView(Rect frame) : View(frame) {}
  void draw(cairo_t* cr) const override {
    ++draws;
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_rectangle(cr, 0, 0, frame().width(), frame().height());
    cairo_fill(cr);
  }
  mutable int draws = 0;
};

// Views in and out of sight of the window, in a scroll view and in
// containers that stand off screen with and without clipping.
class CullingRenderTest : public RenderFixture {
 protected:
  CullingRenderTest() {
    auto scroll = std::make_shared<ui::ScrollView>(Rect{0, 0, 320, 300});
    scroll->setContentSize({320, 3000});
    scroll->setContentOffset({0, 1000});
    window->addSubview(scroll);
    scroll->addSubview(place("scrolled into sight", {0, 1100, 100, 50}));
    scroll->addSubview(place("scrolled past", {0, 100, 100, 50}));
    scroll->addSubview(place("below the scroll view's edge", {0, 1320, 100, 50}));

    // Off screen to the right; the child stands back into sight.
    auto open = std::make_shared<ui::View>(Rect{400, 320, 100, 100});
    open->addSubview(place("out of an open container", {-380, 0, 50, 50}));
    window->addSubview(open);
    auto closed = std::make_shared<ui::View>(Rect{400, 450, 100, 100});
    closed->setClipsToBounds(true);
    closed->addSubview(place("inside a clipping container", {-380, 0, 50, 50}));
    window->addSubview(closed);
    window->addSubview(place("just right of the screen", {325, 500, 50, 50}));
  }

  std::shared_ptr<CountedView> place(const std::string& name, Rect frame) {
    auto view = std::make_shared<CountedView>(frame);
    views[name] = view;
    return view;
  }
  std::map<std::string, int> draws() const {
    std::map<std::string, int> counts;
    for (const auto& [name, view] : views) counts[name] = view->draws;
    return counts;
  }

  std::map<std::string, std::shared_ptr<CountedView>> views;
};

TEST_F(CullingRenderTest, OnlyViewsInSightAreDrawn) {
  PngPixels png(render("culled.png"));
  ASSERT_TRUE(png.loaded());
  const std::map<std::string, int> expected{{"scrolled into sight", 1},
                                            {"scrolled past", 0},
                                            {"below the scroll view's edge", 0},
                                            {"out of an open container", 1},
                                            {"inside a clipping container", 0},
                                            {"just right of the screen", 0}};
  EXPECT_EQ(draws(), expected);
  // Drawn where they stand, at 2x.
  EXPECT_EQ(png.at(50, 250).red, 255);
  EXPECT_EQ(png.at(50, 250).green, 0);
  EXPECT_EQ(png.at(60, 700).green, 0);
}

TEST_F(CullingRenderTest, WhatIsInSightFollowsTheTransformInUse) {
  // The picture shaken 20 points to the left brings the view at 325 into sight.
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 640, 1136);
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, 2, 2);
  cairo_translate(cr, -20, 0);
  ui::Renderer::render(cr, *window);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  EXPECT_EQ(draws()["just right of the screen"], 1);
  EXPECT_EQ(draws()["scrolled past"], 0);
}

}  // namespace
