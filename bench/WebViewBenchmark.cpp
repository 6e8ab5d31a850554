// A news detail of about 5 KB of HTML (headings, paragraphs with bold runs,
// a list, a table, two pictures, links) in a page-sized web view: parsed,
// laid out and drawn at 2x, once its pictures are in the image cache, as
// the news pager shows a page. A frame should stay under 16 ms.
#include <benchmark/benchmark.h>

#include <cairo.h>

#include <filesystem>
#include <memory>
#include <string>

#include "DataFolder.h"
#include "RunLoop.h"
#include "WindowCanvas.h"
#include "ui/ImageCache.h"
#include "ui/ScrollView.h"
#include "ui/WebView.h"
#include "ui/Window.h"

namespace {

// The page's relative picture paths resolve against this address, and the fixture puts the same
// prefix before its image cache keys, so the two must stay equal.
constexpr const char* kBase = "http://bench.test/";

// Paints a surface of one colour and encodes it as PNG in memory, so the benchmark needs no
// picture files.
std::string pictureBytes(int width, int height) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 0.2, 0.5, 0.8);
  cairo_paint(cr);
  cairo_destroy(cr);
  std::string bytes;
  // The PNG writer hands over its output in pieces. Each call appends its piece to the string
  // passed as closure, which therefore has to outlive this call.
  cairo_surface_write_to_png_stream(
      surface,
      [](void* closure, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
      },
      &bytes);
  cairo_surface_destroy(surface);
  return bytes;
}

// Eighteen copies of one paragraph, ten before the pictures and eight after, make up the bulk of
// the page. Changing the counts changes what both benchmarks measure.
std::string newsHtml() {
  std::string html = "<h3>关于10路、23路临时调整走向的通知</h3>";
  const std::string paragraph =
      "<p>因中山路道路施工，<b>10路、23路</b>自即日起临时调整走向，新街口站、鼓楼站暂停停靠，"
      "请乘客相互转告，提前规划出行路线。施工期间临时站点设在原站点以东五十米处，敬请谅解。</p>";
  for (int i = 0; i < 10; ++i) html += paragraph;
  html += "<ul><li>首班车 06:00</li><li>末班车 22:30</li><li>节假日运营时间不变</li></ul>";
  html += "<table border=\"1\" cellpadding=\"4\" style=\"border-collapse:collapse\"><tr><th>时段</th><th>发车间隔</th></tr>"
          "<tr><td>早高峰 07:00-09:00</td><td>5分钟</td></tr><tr><td>平峰</td><td>10分钟</td></tr>"
          "<tr><td>晚高峰 17:00-19:00</td><td>6分钟</td></tr></table>";
  html += "<p><img src=\"img/news/1.png\" width=\"280\"/></p><p>改造后的候车站台：</p>";
  html += "<p><img src=\"img/news/2.png\" width=\"280\"/></p>";
  for (int i = 0; i < 8; ++i) html += paragraph;
  html += "<p>详情请咨询服务热线 <a href=\"tel:025-84000000\">025-84000000</a>，"
          "或查看<a href=\"doc/contact.html\">联系我们</a>。</p>";
  return html;
}

class WebViewFixture {
 public:
  // Sets the data folder and installs the virtual run loop before the image cache or a view is
  // touched. Keep that order when adding to the fixture.
  WebViewFixture() : folder_(std::filesystem::temp_directory_path() / "busrider-bench-webview") {
    std::filesystem::create_directories(folder_);
    DataFolder::setCurrent(folder_.string());
    platform::RunLoop::installVirtual();
    const std::string picture = pictureBytes(280, 140);
    // The key is the base address followed by the exact src text in newsHtml(); a different path
    // here would leave the page's picture out of the cache.
    ui::ImageCache::shared().store(std::string(kBase) + "img/news/1.png", picture);
    ui::ImageCache::shared().store(std::string(kBase) + "img/news/2.png", picture);
    window = std::make_shared<ui::Window>();
    web = std::make_shared<ui::WebView>(ui::Rect{0, 0, 320, ui::Window::kScreenHeight - 64});
    window->addSubview(web);
  }
  ~WebViewFixture() {
    // Members would be destroyed only after this body has run, so both references are dropped by
    // hand first, while the run loop and the folder still exist.
    window.reset();
    web.reset();
    platform::RunLoop::setMain(nullptr);
    std::filesystem::remove_all(folder_);
  }

  std::filesystem::path folder_;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<ui::WebView> web;
};

void BM_NewsDetailLoadedAndDrawn(benchmark::State& state) {
  WebViewFixture fixture;
  const std::string html = newsHtml();
  WindowCanvas canvas;
  for (auto _ : state) {
    // Loading sits inside the timed loop, so every iteration pays for the HTML again as well as
    // for the drawing.
    fixture.web->loadHTMLString(html, kBase);
    canvas.draw(*fixture.window);
  }
  state.counters["html_bytes"] = static_cast<double>(html.size());
}
BENCHMARK(BM_NewsDetailLoadedAndDrawn)->Unit(benchmark::kMillisecond);

// The same page scrolled by a screen per frame: drawing alone.
void BM_NewsDetailScrolled(benchmark::State& state) {
  WebViewFixture fixture;
  // Loaded once before the loop, which keeps loadHTMLString out of the measured time.
  fixture.web->loadHTMLString(newsHtml(), kBase);
  WindowCanvas canvas;
  auto scroll = fixture.web->scrollView();
  for (auto _ : state) {
    // Each frame moves down by half the scroll view's height: at a height of 400 the offsets run
    // 200, 400, 600 and so on, returning to 0 once the next would pass the maximum.
    double next = scroll->contentOffset().y + scroll->frame().height() / 2;
    if (next > scroll->maximumContentOffset().y) next = 0;
    scroll->setContentOffset({0, next});
    canvas.draw(*fixture.window);
  }
}
BENCHMARK(BM_NewsDetailScrolled)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
