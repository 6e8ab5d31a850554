#pragma once

class QQSectionHeaderView;

// The line page's side of a station's section header.
class QQSectionHeaderViewDelegate {
 public:
  virtual ~QQSectionHeaderViewDelegate() = default;
  virtual void sectionHeaderViewSectionOpened(QQSectionHeaderView& header, int section) = 0;
  virtual void sectionHeaderViewSectionClosed(QQSectionHeaderView& header, int section) = 0;
};
