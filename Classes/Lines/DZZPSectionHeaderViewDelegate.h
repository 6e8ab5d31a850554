#pragma once

class DZZPSectionHeaderView;

// The station page's side of a line's section header.
class DZZPSectionHeaderViewDelegate {
 public:
  virtual ~DZZPSectionHeaderViewDelegate() = default;
  virtual void sectionHeaderViewSectionOpened(DZZPSectionHeaderView& header, int section) = 0;
  virtual void sectionHeaderViewSectionClosed(DZZPSectionHeaderView& header, int section) = 0;
};
