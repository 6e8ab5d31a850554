#pragma once

#include <memory>
#include <string>

#include "ui/TableViewCell.h"

namespace ui {
class Label;
}

// A row of the feedback lists, 50 points high: the row's number on the
// left, the message over the answer beside it (both moved right of the
// number, however wide it is), an empty side label, a line under the row
// and a chevron.
class fankuiCell : public ui::TableViewCell {
 public:
  static constexpr double kRowHeight = 50;
  static constexpr const char* kReuseIdentifier = "CellIdentifier";
  static constexpr int kNumberTag = 1;
  static constexpr int kContentTag = 2;
  static constexpr int kAnswerTag = 3;
  static constexpr int kSideTag = 4;

  explicit fankuiCell(std::string reuseIdentifier = kReuseIdentifier);

  // The message, its answer and the row's number text.
  void setStation(const std::string& content, const std::string& answer, const std::string& number);

  const std::shared_ptr<ui::Label>& numberLabel() const { return number_; }
  const std::shared_ptr<ui::Label>& contentLabel() const { return content_; }
  const std::shared_ptr<ui::Label>& answerLabel() const { return answer_; }

  std::string className() const override { return "fankuiCell"; }

 private:
  std::shared_ptr<ui::Label> addLabel(int tag, ui::Rect frame, double fontSize, ui::Color color);

  std::shared_ptr<ui::Label> number_;
  std::shared_ptr<ui::Label> content_;
  std::shared_ptr<ui::Label> answer_;
  std::shared_ptr<ui::Label> side_;
};
