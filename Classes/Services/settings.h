#pragma once

#include <memory>
#include <string>

#include "FramedPage.h"
#include "PageLinks.h"
#include "ui/ActionSheetDelegate.h"

class MapDataSection;

namespace sound {
class AudioPlayer;
}
namespace ui {
class Button;
class ScrollView;
}  // namespace ui

// The settings page "系统设置": the reminder's sound, tone and vibration, the
// refresh interval of the real-time pages, the nearby radius and the news
// ticker, each written to the store the moment it changes, and the offline
// map section (MapDataSection). The pages that act on a setting read it from
// the store when they need it.
class settings : public FramedPage, public ui::ActionSheetDelegate {
 public:
  static constexpr const char* kTitle = "系统设置";
  static constexpr int kSoundTag = 111;
  static constexpr int kToneTag = 112;
  static constexpr int kVibrationTag = 211;
  static constexpr int kRefreshTag = 127;
  static constexpr int kRadiusTag = 128;
  static constexpr int kNewsBarTag = 326;
  static constexpr int kToneSheetTag = 1120;
  static constexpr int kRefreshSheetTag = 1270;
  static constexpr int kRadiusSheetTag = 1280;

  static std::shared_ptr<ui::ViewController> make(const SettingsLink& link);

  settings();

  void buttonClick(ui::Button& button);
  void ActionSheetbuttonPressed(ui::Button& button);
  void loadMusic(const std::string& name, const std::string& type);

  // ui::ActionSheetDelegate
  void didDismissWithButtonIndex(ui::ActionSheet& sheet, int index) override;

  // Other controls' old actions: each pops the page.
  void goBackBtnPressed() { goBack(); }
  void buttonPressed(ui::Button&) override { goBack(); }

  const std::shared_ptr<ui::ScrollView>& scrollView() const { return scrollView_; }
  const std::shared_ptr<MapDataSection>& mapData() const { return mapData_; }
  const std::shared_ptr<sound::AudioPlayer>& player() const { return player_; }

 protected:
  void viewDidLoad() override;
  void viewWillDisappear(bool animated) override;

 private:
  void addText(double y, const std::string& text, bool header);
  void addDivider(double y);
  std::shared_ptr<ui::Button> addCheckBox(int tag, double y, bool on);
  std::shared_ptr<ui::Button> addValueButton(int tag, double y, const std::string& title, bool whiteBackground);
  void setCheckBox(ui::Button& box, bool on);
  void applyRefresh(int index);
  void applyRadius(int index);
  void applyTone(int index);

  std::shared_ptr<ui::ScrollView> scrollView_;
  std::shared_ptr<ui::Button> toneButton_;
  std::shared_ptr<ui::Button> refreshButton_;
  std::shared_ptr<ui::Button> radiusButton_;
  std::shared_ptr<MapDataSection> mapData_;
  std::shared_ptr<sound::AudioPlayer> player_;
};
