#pragma once

// The owner of a plan step view (the plan detail pager). The step view
// sends it nothing; it only names who shows the view.
class subViewDelegate {
 public:
  virtual ~subViewDelegate() = default;
};
