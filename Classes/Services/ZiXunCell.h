#pragma once

#include <memory>
#include <string>

#include "NewsRecord.h"
#include "ui/TableViewCell.h"

namespace ui {
class ImageView;
class Label;
}  // namespace ui

// A row of the news list: the release date in orange above the grey title,
// a "new" marker before the date while the item is unread, a disclosure
// arrow and a separator line. Laid out for rows 320 points wide, 40 high.
class ZiXunCell : public ui::TableViewCell {
 public:
  static constexpr const char* kReuseIdentifier = "CellIdentifier";
  static constexpr double kRowWidth = 320;
  static constexpr double kRowHeight = 40;
  static constexpr const char* kUnreadImage = "new.png";
  static constexpr const char* kSeparatorImage = "list_line1.png";
  static constexpr const char* kArrowImage = "arrow.png";
  // The date moves left over the marker's place once the item is read.
  static constexpr double kDateXUnread = 40;
  static constexpr double kDateXRead = 10;
  static constexpr std::size_t kDateLength = 10;

  ZiXunCell();

  // Fills the row from the item (the content is not shown); the marker
  // follows the item's read mark.
  void setTitle(const std::string& title, const std::string& content, const std::string& time, const NewsRecord& item);
  // Drops the marker at once (the rider just opened the item).
  void markRead();

  bool isUnread() const;
  const std::shared_ptr<ui::Label>& dateLabel() const { return date_; }
  const std::shared_ptr<ui::Label>& titleLabel() const { return title_; }
  const std::shared_ptr<ui::ImageView>& unreadMarker() const { return marker_; }
  // The date line: the first ten characters of the release time.
  static std::string dateText(const std::string& releaseTime);

  std::string className() const override { return "ZiXunCell"; }

 private:
  void showUnread(bool unread);

  std::shared_ptr<ui::ImageView> marker_;
  std::shared_ptr<ui::Label> date_;
  std::shared_ptr<ui::Label> title_;
};
