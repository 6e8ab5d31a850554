#pragma once

#include <memory>
#include <string>

#include "ListPull.h"
#include "ListTables.h"
#include "ui/Rect.h"
#include "ui/View.h"

namespace ui {
class Button;
class Label;
}  // namespace ui

// The views both feedback forms build alike: the grey placeholder over the
// message field, the "提   交" button and the list of messages under them.
class FeedbackFormViews {
 public:
  static constexpr int kPlaceholderTag = 1024;
  static constexpr int kSubmitTag = 1986;
  static constexpr const char* kSubmitTitle = "提   交";
  // What sending a message tells the rider.
  static constexpr const char* kEmptyMessageToast = "请输入内容";
  static constexpr const char* kSentToast = "提交成功";
  static constexpr const char* kRefusedToast = "提交失败";

  static std::shared_ptr<ui::Label> placeholderLabel(ui::Rect frame);
  static std::shared_ptr<ui::Button> submitButton(ui::Rect frame, const std::string& backgroundImage,
                                                  double fontSize);

  struct MessageList {
    std::shared_ptr<ui::TableView> table;
    std::shared_ptr<PullToRefreshTableController> pull;
  };
  // The list at the frame on the page's view, in front of the form, its
  // data source and delegate the page, with the page's pull hooks.
  template <class Page>
  static MessageList addList(Page& page, ui::Rect frame, void (Page::*reload)(), void (Page::*loadMore)() = nullptr) {
    const std::weak_ptr<Page> owner = page.weakSelf(&page);
    MessageList list{ListTables::clearFor(frame, owner), nullptr};
    page.view()->addSubview(list.table);
    page.view()->bringSubviewToFront(list.table);
    list.pull = ListPull::attach(list.table, owner, reload, loadMore);
    list.table->reloadData();
    return list;
  }
};
