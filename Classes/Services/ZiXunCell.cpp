/*
 * Lays out one news row and switches it between its unread and read looks. The constructor builds
 * the subviews once; setTitle then refills them for whichever item the row shows, taking the
 * unread state from the stored read mark. The marker's hidden flag is the only record of that
 * state in the cell, and showUnread is the one place that changes it.
 */
#include "ZiXunCell.h"

#include "PublicMethod.h"
#include "RecordFields.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/Utf8.h"

ZiXunCell::ZiXunCell() : ui::TableViewCell(Style::Default, kReuseIdentifier) {
  setFrame({0, 0, kRowWidth, kRowHeight});

  marker_ = std::make_shared<ui::ImageView>(ui::Rect{10, 10, 27, 13});
  marker_->setImage(ui::Image::named(kUnreadImage));
  addSubview(marker_);

  date_ = std::make_shared<ui::Label>(ui::Rect{kDateXUnread, 5, 200, 20});
  date_->setFont(ui::Font::system(14));
  date_->setTextAlignment(ui::TextAlignment::Left);
  date_->setTextColor(ui::Color::rgb(255, 120, 3));
  date_->setBackgroundColor(ui::Color::clearColor());
  addSubview(date_);

  title_ = std::make_shared<ui::Label>(ui::Rect{10, 20, 300, 20});
  title_->setFont(ui::Font::system(12));
  title_->setTextAlignment(ui::TextAlignment::Left);
  title_->setTextColor(ui::Color::grayColor());
  title_->setBackgroundColor(ui::Color::clearColor());
  addSubview(title_);

  auto separator = std::make_shared<ui::ImageView>(ui::Rect{0, kRowHeight - 1, kRowWidth, 1});
  separator->setImage(ui::Image::named(kSeparatorImage));
  addSubview(separator);

  auto arrow = std::make_shared<ui::ImageView>(ui::Rect{280, 10, 14, 15});
  arrow->setImage(ui::Image::named(kArrowImage));
  addSubview(arrow);
}

std::string ZiXunCell::dateText(const std::string& releaseTime) {
  // The cut is given in bytes but counted in characters, so a multi-byte character is not split:
  // "2013-05-06 12:30" gives "2013-05-06".
  return releaseTime.substr(0, ui::Utf8::byteOffset(releaseTime, kDateLength));
}

void ZiXunCell::setTitle(const std::string& title, const std::string& /*content*/, const std::string& time,
                         const NewsRecord& item) {
  title_->setText(title);
  date_->setText(dateText(time));
  // Set on every fill, in both directions, because a reused cell still has the look of its
  // previous item.
  showUnread(!PublicMethod::getNewsRead(item.ID));
}

// Changes only the look; the stored mark is not written here, and the next setTitle reads it
// again.
void ZiXunCell::markRead() { showUnread(false); }

bool ZiXunCell::isUnread() const { return !marker_->isHidden(); }

void ZiXunCell::showUnread(bool unread) {
  marker_->setHidden(!unread);
  // The marker spans x 10 to 37, so the date starts at 40 beside it, or at 10 once it is hidden.
  ui::Rect frame = date_->frame();
  frame.origin.x = unread ? kDateXUnread : kDateXRead;
  date_->setFrame(frame);
}
