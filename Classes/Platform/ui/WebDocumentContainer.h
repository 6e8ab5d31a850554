#pragma once

#include <litehtml/litehtml.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

typedef struct _cairo cairo_t;

namespace ui {

class Image;
class WebPictureLoader;
struct WebFont;

// What the HTML engine asks of its host: fonts and text measured and drawn
// with pango, boxes, backgrounds, borders and list markers drawn with cairo,
// pictures from the picture loader, and the viewport. Lengths are in points
// (one CSS pixel is one point); the drawing context is the cairo context
// handed to the document's draw.
class WebDocumentContainer final : public litehtml::document_container {
 public:
  static constexpr int kDefaultFontSize = 16;

  explicit WebDocumentContainer(WebPictureLoader& pictures);
  ~WebDocumentContainer();
  WebDocumentContainer(const WebDocumentContainer&) = delete;
  WebDocumentContainer& operator=(const WebDocumentContainer&) = delete;

  void setBaseUrl(std::string url) { baseUrl_ = std::move(url); }
  const std::string& baseUrl() const { return baseUrl_; }
  void setViewport(int width, int height);
  // The address relative to the base (the document's, else the one given).
  std::string resolve(const std::string& address, const std::string& base = {}) const;
  const std::string& caption() const { return caption_; }

  litehtml::uint_ptr create_font(const litehtml::tchar_t* faceName, int size, int weight, litehtml::font_style italic,
                                 unsigned int decoration, litehtml::font_metrics* fm) override;
  void delete_font(litehtml::uint_ptr hFont) override;
  int text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont) override;
  void draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text, litehtml::uint_ptr hFont,
                 litehtml::web_color color, const litehtml::position& pos) override;
  int pt_to_px(int pt) const override;
  int get_default_font_size() const override { return kDefaultFontSize; }
  const litehtml::tchar_t* get_default_font_name() const override;
  void draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) override;
  void load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, bool redraw_on_ready) override;
  void get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, litehtml::size& sz) override;
  void draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) override;
  void draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders, const litehtml::position& draw_pos,
                    bool root) override;
  void set_caption(const litehtml::tchar_t* caption) override;
  void set_base_url(const litehtml::tchar_t* base_url) override;
  void link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) override {}
  void on_anchor_click(const litehtml::tchar_t*, const litehtml::element::ptr&) override {}
  void set_cursor(const litehtml::tchar_t*) override {}
  void transform_text(litehtml::tstring& text, litehtml::text_transform tt) override;
  // Cuts a text into the pieces a line may break between, by pango's
  // line-breaking rules (the labels' own): Chinese breaks between characters
  // but never before closing punctuation or after an opening bracket, Latin
  // words stay whole. White space comes out one character at a time.
  void split_text(const char* text, const std::function<void(const litehtml::tchar_t*)>& on_word,
                  const std::function<void(const litehtml::tchar_t*)>& on_space) override;
  // Style sheets are not fetched: a page is drawn with its own styles.
  void import_css(litehtml::tstring&, const litehtml::tstring&, litehtml::tstring&) override {}
  void set_clip(const litehtml::position& pos, const litehtml::border_radiuses& bdr_radius, bool valid_x,
                bool valid_y) override;
  void del_clip() override;
  void get_client_rect(litehtml::position& client) const override;
  std::shared_ptr<litehtml::element> create_element(const litehtml::tchar_t*, const litehtml::string_map&,
                                                    const std::shared_ptr<litehtml::document>&) override {
    return nullptr;
  }
  void get_media_features(litehtml::media_features& media) const override;
  void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override;

 private:
  void applyClips(cairo_t* cr) const;
  const Image* pictureFor(const std::string& src, const std::string& base) const;

  WebPictureLoader& pictures_;
  std::string baseUrl_;
  std::string caption_;
  int viewportWidth_ = 320;
  int viewportHeight_ = 480;
  std::vector<std::unique_ptr<WebFont>> fonts_;
  std::vector<litehtml::position> clips_;
};

}  // namespace ui
