/*
 * Writes the open section to the store as text, so section 0 stays distinct from none.
 */
#include "StationOpenSection.h"

#include <string>

#include "PublicMethod.h"

void StationOpenSection::store(int section) { PublicMethod::setObject(Json(std::to_string(section)), kStoreKey); }

void StationOpenSection::clear() { PublicMethod::setObject(Json(""), kStoreKey); }
