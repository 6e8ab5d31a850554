/*
 * Declares the charter operations, which share nothing but a read-only reference to the city, so
 * they can all be const.
 */
#pragma once

#include "city/DemoCity.h"
#include "protocol/OperationTable.h"

namespace bussim {

// The charter-bus service: vehicle types with pictures, requests, documents.
class CharterOperations {
public:
    // Only the reference is kept, so the city must outlive this object.
    explicit CharterOperations(const DemoCity &city) : city_(city) {}

    void addTo(OperationTable &table) const;

    Reply busTypes(const std::string &baseUrl) const;
    Reply defaultPictures(const std::string &baseUrl) const;
    Reply submitRequest(const QueryParameters &parameters) const;
    Reply document(const QueryParameters &parameters, const std::string &baseUrl) const;

    // Tells whether document() will give an address for the name.
    static bool isDocument(const std::string &name);

private:
    static std::string pictureUrl(const CharterType &type, const std::string &baseUrl);

    const DemoCity &city_;
};

} // namespace bussim
