#pragma once

#include "FirstPageViewController.h"

// The home page of the deployment named "Zuvivudo": the same page with its
// own grid.
class FirstTwoViewController : public FirstPageViewController {
 protected:
  HomeLayout homeLayout() const override;
};
