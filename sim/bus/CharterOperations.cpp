/*
 * Answers the charter questions from the city's list of vehicle types and checks charter requests
 * against it. Each operation gets its own entry in the table, and the picture and document
 * addresses are built on the base address of the request at hand. A charter request is judged and
 * answered but not stored.
 */
#include "bus/CharterOperations.h"

#include <algorithm>

namespace bussim {

void CharterOperations::addTo(OperationTable &table) const {
    // The handlers capture this object's address, so it must stay in place for as long as the
    // table is used.
    table["Query_GetContractBusType"] = [this](const QueryParameters &, const RequestContext &c) { return busTypes(c.baseUrl); };
    table["Query_GetDefaultPic"] = [this](const QueryParameters &, const RequestContext &c) { return defaultPictures(c.baseUrl); };
    table["Submit_BusContracts"] = [this](const QueryParameters &p, const RequestContext &) { return submitRequest(p); };
    table["Query_GetBusContractDoc"] = [this](const QueryParameters &p, const RequestContext &c) { return document(p, c.baseUrl); };
}

std::string CharterOperations::pictureUrl(const CharterType &type, const std::string &baseUrl) {
    // No slash is added between the parts, so the base address has to end with one.
    return baseUrl + "img/charter/" + std::to_string(type.id) + ".png";
}

Reply CharterOperations::busTypes(const std::string &baseUrl) const {
    Json list = Json::array();
    for (const CharterType &type : city_.charterTypes) {
        list.push_back(Json{{"Bustypeid", type.id},
                            {"Busvoltype", type.name},
                            {"Bustypepic", pictureUrl(type, baseUrl)},
                            {"Buslength", type.length},
                            {"Chairenum", type.seats},
                            {"Facility", type.facility}});
    }
    return Reply::json(list);
}

Reply CharterOperations::defaultPictures(const std::string &baseUrl) const {
    Json list = Json::array();
    for (const CharterType &type : city_.charterTypes) {
        // Carries the same address and id as busTypes gives, so a client can match the two lists.
        list.push_back(Json{{"Bustypepic", pictureUrl(type, baseUrl)}, {"Bustypeid", type.id}, {"Busvoltype", type.name}});
    }
    return Reply::json(list);
}

Reply CharterOperations::submitRequest(const QueryParameters &parameters) const {
    // All eight fields must be filled in; the first empty one ends the check with "false".
    for (const char *name : {"Applydept", "Useingtime", "Startline", "Finishline", "People", "Bustype", "Contact", "Contphone"}) {
        if (parameters.value(name).empty()) {
            return Reply::plainText("false");
        }
    }
    const std::string type = parameters.value("Bustype");
    // Ids are compared as text, so "01" does not match type 1.
    const bool known = std::any_of(city_.charterTypes.begin(), city_.charterTypes.end(),
                                   [&type](const CharterType &t) { return std::to_string(t.id) == type; });
    return Reply::plainText(known ? "true" : "false");
}

// The name becomes part of an address in document(), so only these exact names are let through.
bool CharterOperations::isDocument(const std::string &name) {
    return name == "profile" || name == "character" || name == "contact";
}

Reply CharterOperations::document(const QueryParameters &parameters, const std::string &baseUrl) const {
    const std::string name = parameters.value("Docname");
    // An unknown name gives an empty string literal, so the reply is a JSON string either way.
    return Reply::jsonStringLiteral(isDocument(name) ? baseUrl + "doc/" + name + ".html" : std::string{});
}

} // namespace bussim
