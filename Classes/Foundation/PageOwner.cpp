/*
 * Captures the page or panel by reference in lambdas that look up its weak pointer and host view
 * on each call.
 */
#include "PageOwner.h"

#include "ui/View.h"
#include "ui/ViewController.h"

// While the page's view is not loaded the host is null, and view() is not called.
PageOwner::PageOwner(ui::ViewController& page)
    : lock_([&page] { return std::weak_ptr<const void>(page.shared_from_this()); }),
      host_([&page]() -> std::shared_ptr<ui::View> { return page.isViewLoaded() ? page.view() : nullptr; }),
      page_(&page) {}

PageOwner::PageOwner(ui::View& panel)
    : lock_([&panel] { return std::weak_ptr<const void>(panel.shared_from_this()); }),
      host_([&panel] { return panel.shared_from_this(); }) {}
