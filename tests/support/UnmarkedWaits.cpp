/*
 * Adds a slice of time per blocking-wait hook call that finds no tagged view, and unhooks when
 * destroyed.
 */
#include "UnmarkedWaits.h"

#include "BlockingWait.h"
#include "ProgressHud.h"
#include "ui/Driver.h"

UnmarkedWaits::UnmarkedWaits(const ui::Driver& driver) {
  platform::BlockingWait::setHook([this, &driver] {
    if (!driver.findTag(ProgressHud::kTag)) seconds_ += platform::BlockingWait::kSliceSeconds;
  });
}

UnmarkedWaits::~UnmarkedWaits() { platform::BlockingWait::setHook(nullptr); }
