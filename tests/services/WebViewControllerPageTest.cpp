/*
 * Drives the document page from a chosen title to the displayed text, with a scripted transport in
 * place of the network. Opening a page sends two requests in turn: the service is asked for the
 * document's address, and the quoted address it returns is then fetched, decoded and shown. Each
 * test scripts the replies before it opens the page, because the page is read as soon as
 * openDocument returns. Failures at either step must leave an empty page and no toast.
 */
#include <gtest/gtest.h>

#include <iconv.h>

#include "CharterDocument.h"
#include "CharterFixture.h"
#include "WebViewController.h"
#include "ui/WebView.h"

namespace {

// The text in GBK bytes.
std::string gbk(const std::string& utf8) {
  // Each GBK character takes at most two bytes and comes from at least one UTF-8 byte, so twice
  // the input length is room enough. iconv lowers outLeft as it writes, and the final resize uses
  // that to cut off the unused tail.
  iconv_t converter = iconv_open("GBK", "UTF-8");
  std::string in = utf8;
  std::string out(in.size() * 2 + 4, '\0');
  char* inPtr = in.data();
  char* outPtr = out.data();
  size_t inLeft = in.size();
  size_t outLeft = out.size();
  iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft);
  iconv_close(converter);
  out.resize(out.size() - outLeft);
  return out;
}

class WebViewControllerPageTest : public CharterFixture {
 protected:
  static constexpr const char* kDocumentUrl = "http://docs.test/doc/profile.html";
  static std::string addressUrl(const std::string& name) {
    return serviceUrl("Query_GetBusContractDoc/?Docname=" + name);
  }
  void answerAddress(const std::string& name) {
    // The raw strings keep the quotes and backslashes, so the body for "profile" is
    // "http:\/\/docs.test\/doc\/profile.html" with its quotes: a JSON string literal, not a bare
    // address.
    transport().reply(addressUrl(name), R"("http:\/\/docs.test\/doc\/)" + name + R"(.html")");
  }
  std::shared_ptr<WebViewController> openDocument(const std::string& title) {
    auto page = std::dynamic_pointer_cast<WebViewController>(open(WebViewControllerLink{.TitleStr = title}));
    loop().runDue();
    return page;
  }
};

TEST_F(WebViewControllerPageTest, TheTitleChoosesTheDocumentWhoseQuotedAddressIsFetchedAndShown) {
  for (const auto& [title, name] : {std::pair{"业务简介", "profile"}, {"班车特点", "character"}, {"联系方式", "contact"}}) {
    SCOPED_TRACE(title);
    answerAddress(name);
    transport().reply(std::string("http://docs.test/doc/") + name + ".html",
                      std::string("<html><body><p>") + title + "正文</p></body></html>", 200, "text/html");
    // Clears the record so that requestedUrls holds just this title's two requests, which are
    // compared in order.
    transport().clearRecord();
    auto page = openDocument(title);
    EXPECT_EQ(page->title(), title);
    EXPECT_EQ(transport().requestedUrls(),
              (std::vector<std::string>{addressUrl(name), std::string("http://docs.test/doc/") + name + ".html"}));
    EXPECT_NE(page->aWebview()->displayedText().find(std::string(title) + "正文"), std::string::npos);
    navigation->popViewController(false);
  }
}

TEST_F(WebViewControllerPageTest, TheDocumentIsReadByItsDeclaredCharsetElseUtf8ElseGbk) {
  struct Case {
    const char* what;
    std::string body;
    const char* contentType;
  };
  const std::string html = "<html><body><p>包车业务简介</p></body></html>";
  // The two cases without a charset show the fallback: GBK bytes are not valid UTF-8 here, so they
  // must be read as GBK.
  const Case cases[] = {{"UTF-8 without a charset", html, "text/html"},
                        {"GBK without a charset", gbk(html), "text/html"},
                        {"GBK declared", gbk(html), "text/html; charset=GBK"},
                        {"UTF-8 declared", html, "text/html; charset=utf-8"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NE(CharterDocument::decode(c.body, c.contentType).find("包车业务简介"), std::string::npos);
  }
  answerAddress("profile");
  transport().reply(kDocumentUrl, gbk(html), 200, "text/html");
  auto page = openDocument("业务简介");
  EXPECT_NE(page->aWebview()->displayedText().find("包车业务简介"), std::string::npos);
}

TEST_F(WebViewControllerPageTest, AnythingThatGoesWrongLeavesThePageBlankAndQuiet) {
  struct Case {
    const char* what;
    std::function<void(net::FakeTransport&)> script;
  };
  const std::string address = addressUrl("profile");
  const Case cases[] = {
      {"address fails", [&](net::FakeTransport& t) { t.fail(address); }},
      {"address not an address", [&](net::FakeTransport& t) { t.reply(address, R"("")"); }},
      {"address error status", [&](net::FakeTransport& t) { t.reply(address, R"("http:\/\/docs.test\/doc\/profile.html")", 500); }},
      {"document fails", [&](net::FakeTransport& t) { answerAddress("profile"); t.fail(kDocumentUrl); }},
      {"document error status", [&](net::FakeTransport& t) { answerAddress("profile"); t.reply(kDocumentUrl, "<p>x</p>", 404, "text/html"); }},
      {"document never comes", [&](net::FakeTransport& t) { answerAddress("profile"); t.replyAfter(kDocumentUrl, 600, "<p>x</p>", 200, "text/html"); }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Rules from the case before would otherwise still answer, for example a good address reply in
    // a case that scripts a failure.
    transport().clearRules();
    c.script(transport());
    const double before = loop().now();
    auto page = openDocument("业务简介");
    // Loop time, not wall time, is measured: even a reply delayed by 600 must not hold the page
    // beyond both timeouts plus one.
    EXPECT_LE(loop().now() - before, WebViewController::kAddressTimeout + WebViewController::kDocumentTimeout + 1);
    EXPECT_EQ(page->aWebview()->displayedText(), "");
    navigation->popViewController(false);
  }
  EXPECT_TRUE(driver.toasts().empty());
}

}  // namespace
