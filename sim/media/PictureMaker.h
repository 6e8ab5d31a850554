#pragma once

#include "media/IndexedImage.h"

namespace bussim {

// Draws the simple pictures the simulator serves: vehicle photos, ad banners,
// charter vehicle pictures and news pictures. The colours follow the id, so each
// picture is recognisable and the same on every request.
class PictureMaker {
public:
    static IndexedImage vehiclePhoto(long long id);
    static IndexedImage adBanner(long long id);
    static IndexedImage charterVehicle(long long id);
    static IndexedImage newsPicture(long long id);

private:
    static std::vector<Rgb> palette(long long id);
    static void drawBus(IndexedImage &image, int left, int top, int length, int height);
};

} // namespace bussim
