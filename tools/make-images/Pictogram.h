#pragma once

#include "Colour.h"

#include <cairo.h>

// One-colour pictograms drawn as vector paths. Each is designed in a unit
// box and fitted, uniformly scaled and centred, into the box it is given;
// cut-outs are real holes, so a pictogram reads on any background.
class Pictogram {
 public:
  enum class Kind {
    Bus, BusSide, Rail, Station, Pin, Nearby, Clock, Alarm, History, Star, StarOutline, Magnifier, ZoomPhoto,
    News, Document, Gear, Bubble, Info, Lightbulb, Power, ChevronLeft, ChevronRight, ChevronDown, ChevronUp,
    ArrowDown, SwapVertical, Slide, Home, MenuLines, Dots, List, Plus, Minus, Cross, Check, Refresh, Map, Share,
    Crosshair, Filter, Mic, QrMark, Walk, Flag, Calendar, Box, Card, Food, Bed, Bank, Music, Globe, Picture,
    Route, Trip, Lantern, TrafficLight
  };

  static void draw(cairo_t* cr, Kind kind, double x, double y, double w, double h, Colour colour);
  // Width over height of the pictogram's design box.
  static double aspect(Kind kind);
};
