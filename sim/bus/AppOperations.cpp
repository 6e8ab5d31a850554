/*
 * Registers the application-level operations in a shared table by name, each as a small function
 * returning a fixed reply; only the version reply depends on the request, through its base
 * address.
 */
#include "bus/AppOperations.h"

namespace bussim {

// The functions capture nothing, so the table may outlive this object. Assigning through []
// replaces an operation already registered under the same name.
void AppOperations::addTo(OperationTable &table) const {
    table["UpdateIOS"] = [](const QueryParameters &, const RequestContext &c) { return versionInfo(c.baseUrl); };
    table["ClientRegister"] = [](const QueryParameters &, const RequestContext &) {
        return Reply::json(Json{{"IsSuccess", true}});
    };
    table["Query_GetButtonName"] = [](const QueryParameters &, const RequestContext &) {
        return Reply::jsonStringLiteral(kFestivalLabel);
    };
    table["user_legalnotices"] = [](const QueryParameters &, const RequestContext &) { return legalNotices(); };
}

Reply AppOperations::versionInfo(const std::string &baseUrl) {
    return Reply::json(Json{{"EditionNum", kNewestEdition}, {"UrlStr", baseUrl + "doc/download.html"}});
}

Reply AppOperations::legalNotices() {
    return Reply::html(
        "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>法律声明</title></head><body>"
        "<h3>法律声明</h3>"
        "<p>本应用提供的公交线路、站点及实时到站信息仅供参考，实际运营情况以现场为准。</p>"
        "<p>未经许可，任何单位和个人不得复制、转载本应用中的信息内容。</p>"
        "<p>如有疑问，请拨打客服热线咨询。</p>"
        "</body></html>");
}

} // namespace bussim
