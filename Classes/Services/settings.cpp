/*
 * Lays out the settings page from stored values and writes each change back at once, so there is
 * no save step. Check boxes and the map section's buttons report to buttonClick, while value
 * buttons open an action sheet through ActionSheetbuttonPressed. The sheet's tag carries the kind
 * of setting to didDismissWithButtonIndex, which checks the index and hands it to one of the apply
 * methods. These store the value, retitle the button and, for a tone, play a preview through
 * player_.
 */
#include "settings.h"

#include "ArrivalReminderSettings.h"
#include "MapDataSection.h"
#include "NavigationBars.h"
#include "NewsTicker.h"
#include "PageRegistry.h"
#include "PublicMethod.h"
#include "SettingsChoices.h"
#include "StoreKeys.h"
#include "sound/AudioPlayer.h"
#include "ui/ActionSheet.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"
#include "ui/ScrollView.h"
#include "ui/Window.h"

#include <vector>

namespace {

constexpr double kBarsHeight = 64;
// The scrollable height is fixed and not computed from the rows. The lowest control added directly
// here is the news check box, which ends at 462 + 40 = 502; rows placed beyond 550 need a larger
// value.
constexpr double kContentHeight = 550;
constexpr double kCheckBoxX = 270;
constexpr double kValueButtonX = 160;
constexpr const char* kCheckedImage = "check_true.png";
constexpr const char* kUncheckedImage = "check_false.png";
constexpr const char* kToneType = "mp3";
constexpr double kToneVolume = 0.5;
constexpr int kToneRepeats = 1;
constexpr const char* kOfflineHint = "下载离线数据包访问周边,可以节省地图流量";

// Turns any index outside the list into -1, the value on which the apply methods do nothing. With
// three choices, 0 to 2 pass unchanged, while 3 or a negative index gives -1. The count is cast to
// int so that a negative index is not compared as a huge unsigned number.
int indexWithin(int index, std::size_t count) { return index >= 0 && index < static_cast<int>(count) ? index : -1; }

}  // namespace

std::shared_ptr<ui::ViewController> settings::make(const SettingsLink&) { return std::make_shared<settings>(); }

settings::settings() = default;

void settings::viewDidLoad() {
  NavigationBars::setBgImage(*view());
  NavigationBars::setNavTitleBarWithLeftBTAndTitle(*this, kTitle);

  // This has to exist before the first addText, addDivider, addCheckBox or addValueButton call,
  // because each of them adds to scrollView_ without checking it.
  scrollView_ = std::make_shared<ui::ScrollView>(
      ui::Rect{0, 0, ui::Window::kScreenWidth, ui::Window::kScreenHeight - kBarsHeight});
  scrollView_->setPagingEnabled(false);
  scrollView_->setShowsVerticalScrollIndicator(false);
  scrollView_->setShowsHorizontalScrollIndicator(false);
  scrollView_->setBackgroundColor(ui::Color::clearColor());
  scrollView_->setContentSize({ui::Window::kScreenWidth, kContentHeight});
  view()->addSubview(scrollView_);

  addText(5, "到站提醒设置", true);
  addDivider(40);
  addText(45, "开启声音", false);
  addText(75, "到站提醒是否开启声音", false);
  addCheckBox(kSoundTag, 67, SettingsChoices::storedSound());
  // The three value buttons are kept as members because the apply methods change their titles
  // later. Check boxes need no member: buttonClick receives the pressed one.
  toneButton_ = addValueButton(kToneTag, 105, SettingsChoices::toneButtonTitle(SettingsChoices::storedTone()), false);
  addText(135, "开启震动", false);
  addText(165, "到站提醒是否开启震动", false);
  addCheckBox(kVibrationTag, 157, SettingsChoices::storedVibration());
  addText(195, "刷新频率", false);
  addText(225, "选择实时自动刷新时间", false);
  refreshButton_ = addValueButton(kRefreshTag, 225, std::to_string(SettingsChoices::storedRefreshInterval()) + "秒", true);
  addDivider(265);
  addText(270, "周边搜索设置", true);
  addDivider(305);
  addText(310, "搜索距离", false);
  addText(340, "设置周边搜索距离", false);
  radiusButton_ = addValueButton(kRadiusTag, 340, std::to_string(SettingsChoices::storedRadius()) + "米", true);

  auto hint = std::make_shared<ui::Label>(ui::Rect{10, 380, 150, 60});
  hint->setText(kOfflineHint);
  hint->setFont(ui::Font::system(14));
  hint->setTextColor(ui::Color::grayColor());
  hint->setNumberOfLines(3);
  scrollView_->addSubview(hint);

  // The page owns mapData_, so a strong pointer to the page held in its callback would form a
  // cycle and keep both alive. The weak pointer is locked at each call, and nothing is pushed once
  // the page is gone.
  std::weak_ptr<settings> weak = weakSelf(this);
  mapData_ = std::make_shared<MapDataSection>(
      [weak] {
        if (auto page = weak.lock()) PageRegistry::shared().push(DownMapViewControllerLink{}, page->navigationController().get());
      },
      view());
  mapData_->build(*scrollView_);
  // These share buttonClick with the page's own check boxes; there, a tag that is not one of the
  // page's three switches is passed back to mapData_.
  for (const auto& button : mapData_->buttons()) button->addTarget(weakSelf(this), &settings::buttonClick);

  addText(470, "显示资讯信息", false);
  // The store holds whether the bar is hidden, the box whether it is shown, so the value is
  // negated here and again in buttonClick.
  addCheckBox(kNewsBarTag, 462, !NewsTicker::getHideNewsBar());

  mapData_->isMapData();
}

void settings::viewWillDisappear(bool) {
  // A running download stops; its partial file is continued on a later visit.
  if (mapData_) mapData_->pauseDownload();
}

// The label reaches from 10 to 225 and so runs under a value button, which starts at 160. Where
// both share a row, the text is added first so that the button lies on top.
void settings::addText(double y, const std::string& text, bool header) {
  auto label = std::make_shared<ui::Label>(ui::Rect{10, y, 215, 30});
  label->setText(text);
  label->setFont(ui::Font::system(14));
  label->setTextColor(header ? ui::Color::blackColor() : ui::Color::grayColor());
  label->setBackgroundColor(ui::Color::clearColor());
  scrollView_->addSubview(label);
}

void settings::addDivider(double y) {
  auto line = std::make_shared<ui::ImageView>(ui::Rect{0, y, ui::Window::kScreenWidth, 1});
  line->setImage(ui::Image::named("list_line1.png"));
  scrollView_->addSubview(line);
}

std::shared_ptr<ui::Button> settings::addCheckBox(int tag, double y, bool on) {
  auto box = std::make_shared<ui::Button>(ui::Rect{kCheckBoxX, y, 40, 40});
  box->setTag(tag);
  setCheckBox(*box, on);
  box->addTarget(weakSelf(this), &settings::buttonClick);
  scrollView_->addSubview(box);
  return box;
}

// The selected flag is the state that buttonClick reads and the image is what the user sees.
// Changing both only here keeps them from drifting apart.
void settings::setCheckBox(ui::Button& box, bool on) {
  box.setSelected(on);
  box.setImage(ui::Image::named(on ? kCheckedImage : kUncheckedImage));
}

std::shared_ptr<ui::Button> settings::addValueButton(int tag, double y, const std::string& title,
                                                     bool whiteBackground) {
  auto button = std::make_shared<ui::Button>(ui::Rect{kValueButtonX, y, 140, 30});
  button->setTag(tag);
  button->setTitle(title);
  button->setTitleFont(ui::Font::system(14));
  button->setBackgroundImage(ui::Image::named("btn_bg.png"));
  if (whiteBackground) button->setBackgroundColor(ui::Color::whiteColor());
  button->addTarget(weakSelf(this), &settings::ActionSheetbuttonPressed);
  scrollView_->addSubview(button);
  return button;
}

// The new state is the opposite of the button's selected flag, not of the stored value. For
// example, a selected sound box becomes unselected and "0" is stored, while unselecting the news
// box stores hidden = true.
void settings::buttonClick(ui::Button& button) {
  const int tag = button.tag();
  if (tag == kSoundTag || tag == kVibrationTag || tag == kNewsBarTag) {
    const bool on = !button.isSelected();
    setCheckBox(button, on);
    if (tag == kNewsBarTag) {
      // Read at the next start: the ticker of this run stays as it is.
      NewsTicker::setHideNewsBar(!on);
    } else {
      PublicMethod::setObject(Json(on ? "1" : "0"),
                              tag == kSoundTag ? StoreKeys::kReminderSound : StoreKeys::kReminderVibration);
    }
    return;
  }
  if (mapData_) mapData_->buttonClick(tag);
}

// Each button tag selects a list of choices and a separate sheet tag, such as 112 to 1120. The
// sheet tag is all that tells didDismissWithButtonIndex which setting was being chosen, so a new
// value button needs a case in both switches. Unknown tags open nothing.
void settings::ActionSheetbuttonPressed(ui::Button& button) {
  std::string title;
  std::vector<std::string> choices;
  int sheetTag = 0;
  switch (button.tag()) {
    case kToneTag:
      title = "选择提醒铃声";
      choices = SettingsChoices::toneSheetTitles();
      sheetTag = kToneSheetTag;
      break;
    case kRefreshTag:
      choices = SettingsChoices::refreshSheetTitles();
      sheetTag = kRefreshSheetTag;
      break;
    case kRadiusTag:
      choices = SettingsChoices::radiusSheetTitles();
      sheetTag = kRadiusSheetTag;
      break;
    default:
      return;
  }
  auto sheet = ui::ActionSheet::make(title, weakSelf(static_cast<ui::ActionSheetDelegate*>(this)), "取消", "", choices);
  sheet->setTag(sheetTag);
  sheet->showInView(*view());
}

// The index is a position in the titles shown, yet refresh and radius use it in the lists of
// values. The titles and values in SettingsChoices must therefore have the same order and length.
void settings::didDismissWithButtonIndex(ui::ActionSheet& sheet, int index) {
  switch (sheet.tag()) {
    case kRefreshSheetTag:
      applyRefresh(indexWithin(index, SettingsChoices::refreshIntervals().size()));
      break;
    case kRadiusSheetTag:
      applyRadius(indexWithin(index, SettingsChoices::searchRadii().size()));
      break;
    case kToneSheetTag:
      applyTone(indexWithin(index, SettingsChoices::toneSheetTitles().size()));
      break;
    default:
      break;
  }
}

// Each apply takes the index of a choice, or -1 for the cancel button.
void settings::applyRefresh(int index) {
  if (index < 0) return;
  // There is no upper check here: the caller has already bounded the index by the size of this
  // same list.
  const int seconds = SettingsChoices::refreshIntervals()[static_cast<std::size_t>(index)];
  PublicMethod::setSetData(StoreKeys::kRefreshInterval, Json(seconds));
  if (refreshButton_) refreshButton_->setTitle(std::to_string(seconds) + "秒");
}

void settings::applyRadius(int index) {
  if (index < 0) return;
  const int metres = SettingsChoices::searchRadii()[static_cast<std::size_t>(index)];
  PublicMethod::setSetData(StoreKeys::kNearbyRadius, Json(metres));
  if (radiusButton_) radiusButton_->setTitle(std::to_string(metres) + "米  ");
}

void settings::applyTone(int index) {
  if (index < 0) return;
  // The choice is stored before the preview is loaded, because toneName() is given no index and
  // can learn of the new tone only from what is stored.
  PublicMethod::setObject(Json(SettingsChoices::voiceFileOf(index)), StoreKeys::kReminderTone);
  if (toneButton_) toneButton_->setTitle(SettingsChoices::toneButtonTitle(index));
  // The preview plays what the reminder will play.
  loadMusic(ArrivalReminderSettings::toneName(), kToneType);
  if (player_) player_->play();
}

// Replaces the page's player, dropping its reference to the previous one. When no player can be
// made for the resource, player_ stays null and applyTone skips playing, but the chosen tone
// remains stored.
void settings::loadMusic(const std::string& name, const std::string& type) {
  player_ = sound::AudioPlayer::withResource(name, type);
  if (!player_) return;
  player_->setVolume(kToneVolume);
  player_->setNumberOfLoops(kToneRepeats);
  player_->prepareToPlay();
}
