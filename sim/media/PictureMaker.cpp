/*
 * Composes each picture from filled rectangles painted back to front, so later fills cover earlier
 * ones. The id chooses only the body and accent colours; the layout of each kind is fixed.
 */
#include "media/PictureMaker.h"

namespace bussim {
namespace {

// The order must match the list that palette() returns, since these values are stored as pixel
// indices.
enum Colour : std::uint8_t { Sky, Road, Body, Window, Dark, Stripe, White, Accent };

const Rgb kBodyColours[] = {{200, 40, 40},  {30, 120, 200}, {40, 160, 80},  {230, 150, 20},
                            {130, 60, 170}, {20, 150, 150}, {220, 90, 140}, {90, 110, 130}};

} // namespace

std::vector<Rgb> PictureMaker::palette(long long id) {
    // Id 13 picks entry 5 for the body and (5 + 3) % 8 = 0 for the accent. The shift of 3 means
    // the two never share an entry.
    const std::size_t pick = static_cast<std::size_t>((id < 0 ? -id : id) % 8);
    const Rgb body = kBodyColours[pick];
    const Rgb accent = kBodyColours[(pick + 3) % 8];
    return {{178, 214, 240}, {90, 90, 96}, body, {210, 232, 245}, {30, 30, 34}, {250, 250, 250}, {255, 255, 255}, accent};
}

void PictureMaker::drawBus(IndexedImage &image, int left, int top, int length, int height) {
    image.fill(left, top, length, height, Body);
    // For the vehicle photo, length 180 gives windows 20 wide, starting at x = 40 in steps of 26,
    // six in all. The length must be at least 9: a smaller positive one makes the step 0 and the
    // loop would not end.
    const int windowWidth = length / 9;
    for (int x = left + windowWidth / 2; x + windowWidth < left + length; x += windowWidth + windowWidth / 3) {
        image.fill(x, top + height / 6, windowWidth, height / 3, Window);
    }
    image.fill(left, top + height * 2 / 3, length, height / 10, Stripe);
    const int wheel = height / 3;
    // Wheels are centred on the bottom edge of the body, so half of each shows below it.
    image.fill(left + length / 6, top + height - wheel / 2, wheel, wheel, Dark);
    image.fill(left + length * 4 / 6, top + height - wheel / 2, wheel, wheel, Dark);
}

IndexedImage PictureMaker::vehiclePhoto(long long id) {
    IndexedImage image(240, 160, palette(id));
    image.fill(0, 0, 240, 160, Sky);
    image.fill(0, 120, 240, 40, Road);
    drawBus(image, 30, 50, 180, 72);
    return image;
}

IndexedImage PictureMaker::charterVehicle(long long id) {
    IndexedImage image(320, 125, palette(id));
    image.fill(0, 0, 320, 125, Sky);
    image.fill(0, 95, 320, 30, Road);
    drawBus(image, 30, 30, 260, 66);
    image.fill(30, 22, 260, 8, Accent);
    return image;
}

IndexedImage PictureMaker::adBanner(long long id) {
    IndexedImage image(320, 125, palette(id));
    image.fill(0, 0, 320, 125, Body);
    // The stripe at -40 ends at -24 and is clipped away entirely; the visible ones start at 8 and
    // end with the one at 296.
    for (int x = -40; x < 320; x += 48) {
        image.fill(x, 0, 16, 125, Accent);
    }
    image.fill(20, 25, 200, 75, White);
    image.fill(35, 40, 170, 12, Dark);
    image.fill(35, 65, 120, 10, Road);
    image.fill(240, 35, 60, 55, Stripe);
    return image;
}

IndexedImage PictureMaker::newsPicture(long long id) {
    IndexedImage image(280, 140, palette(id));
    image.fill(0, 0, 280, 140, Sky);
    image.fill(0, 100, 280, 40, Road);
    image.fill(20, 30, 60, 70, Accent);
    image.fill(200, 20, 50, 80, Accent);
    // Drawn last because it overlaps the right-hand block: the bus reaches x = 210 and the block
    // starts at 200.
    drawBus(image, 90, 60, 120, 48);
    return image;
}

} // namespace bussim
