/*
 * Runs iconv over the text through a 256-byte buffer, appending what each round produced until no
 * input is left.
 */
#include "media/GbkText.h"

#include <cerrno>
#include <iconv.h>
#include <vector>

namespace bussim {

std::string GbkText::fromUtf8(const std::string &text) {
    iconv_t converter = iconv_open("GBK", "UTF-8");
    // Without a converter the text goes back unchanged, still in UTF-8.
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        return text;
    }
    std::vector<char> input(text.begin(), text.end());
    std::string out;
    char *in = input.data();
    std::size_t inLeft = input.size();
    char buffer[256];
    while (inLeft > 0) {
        char *outPointer = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t result = iconv(converter, &in, &inLeft, &outPointer, &outLeft);
        out.append(buffer, static_cast<std::size_t>(outPointer - buffer));
        // E2BIG only means that the buffer is full: iconv has moved `in` and `inLeft` on, so the
        // next round continues from there.
        if (result == static_cast<std::size_t>(-1) && errno != E2BIG) {
            // An unconvertible or broken sequence: write "?" and skip one byte.
            out += '?';
            ++in;
            --inLeft;
        }
    }
    iconv_close(converter);
    return out;
}

} // namespace bussim
