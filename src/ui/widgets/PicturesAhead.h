#pragma once

// The pictures the Linux build drew ahead from the SVG files of the resources, at the sizes the
// windows show them at (render-pictures --source writes the definitions; resources.cmake names
// the sizes and ratios). Each is the image the program would draw from the SVG at that size:
// premultiplied ARGB32 pixels, row by row without padding, starting at its offset in pixels[].
// Those of the main window's start come first and follow each other, so a start touches few pages
// of them.
namespace PicturesAhead {

struct Picture {
    const char *resource; // ":/pictures/banner.svg"
    int width; // in pixels
    int height;
    long offset; // into pixels[]
};

extern const Picture pictures[];
extern const int pictureCount;
extern const unsigned int pixels[];

} // namespace PicturesAhead
