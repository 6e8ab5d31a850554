#pragma once

#include <memory>
#include <string>

#include "AdClickReporter.h"
#include "AdRecord.h"
#include "ui/IndexPath.h"
#include "ui/TableViewCell.h"

namespace ui {
class Button;
class ImageView;
class Label;
}  // namespace ui

class AdvertiseTableController;

// One ad of the ad list, 120 points high: its picture, title and price,
// and two buttons: the phone number (calls after asking) and the address
// (the transit plans to the advertiser). Both report a click, from the city
// list as "1", from any other as "2".
class AdvertiseTableCell : public ui::TableViewCell {
 public:
  static constexpr const char* kReuseIdentifier = "AdvertiseTableCell";
  static constexpr const char* kPlaceholderImage = "placeholder.png";
  static constexpr double kRowHeight = 120;
  static constexpr double kRowWidth = 320;

  AdvertiseTableCell();

  // Shows the ad; the row keeps its own copy of it.
  void initCell(const AdRecord& ad, ui::IndexPath indexPath, const std::weak_ptr<AdvertiseTableController>& eventTarget);
  void setQueryType(const std::string& queryType) { queryType_ = queryType; }
  const std::string& queryType() const { return queryType_; }
  const AdRecord& data() const { return data_; }

  void btTel_TouchUpInside();
  void btAddress_TouchUpInside();
  void updateAdvertiseClickNum();

  const std::shared_ptr<ui::ImageView>& ivImage() const { return ivImage_; }
  const std::shared_ptr<ui::Label>& lbTitle() const { return lbTitle_; }
  const std::shared_ptr<ui::Label>& lbPrice() const { return lbPrice_; }
  const std::shared_ptr<ui::Button>& btTel() const { return btTel_; }
  const std::shared_ptr<ui::Button>& btAddress() const { return btAddress_; }
  const AdClickReporter& formRequest() const { return formRequest_; }

  std::string className() const override { return "AdvertiseTableCell"; }

 private:
  void connectButtons();
  // Where the row's clicks are counted.
  std::string clickLocation() const;

  AdRecord data_;
  std::string queryType_;
  AdClickReporter formRequest_;
  std::shared_ptr<ui::ImageView> ivImage_;
  std::shared_ptr<ui::Label> lbTitle_;
  std::shared_ptr<ui::Label> lbPrice_;
  std::shared_ptr<ui::Button> btTel_;
  std::shared_ptr<ui::Button> btAddress_;
  bool connected_ = false;
};
