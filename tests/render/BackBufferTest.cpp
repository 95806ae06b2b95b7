#include "render/BackBuffer.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

uint32_t PixelAt(cairo_surface_t* s, int x, int y)
{
    cairo_surface_flush(s);
    const auto* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
    return reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFF;
}

} // namespace

TEST(BackBuffer, CopiesOnlyTheClipBoxGrownByTwoPixels)
{
    cairo_surface_t* screen = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 40, 30);
    cairo_t* target = cairo_create(screen);
    cairo_set_source_rgb(target, 1, 1, 1);
    cairo_paint(target);

    BackBuffer buffer;
    cairo_t* dc = buffer.Begin(CSize(40, 30), CRect(10, 0, 20, 16));
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(buffer.GetPaintRect(), CRect(10, 0, 22, 18));
    // Paint everything red; the clip keeps it to the paint rectangle anyway.
    cairo_set_source_rgb(dc, 1, 0, 0);
    cairo_paint(dc);
    buffer.End(target, true);
    EXPECT_FALSE(buffer.IsPainting());

    for (const auto& [x, y, red] : {std::tuple{10, 0, true}, {21, 17, true}, {22, 17, false}, {21, 18, false},
                                    {9, 5, false}, {15, 10, true}})
        EXPECT_EQ(PixelAt(screen, x, y), red ? 0xFF0000u : 0xFFFFFFu) << x << "," << y;

    cairo_destroy(target);
    cairo_surface_destroy(screen);
}

TEST(BackBuffer, KeepsItsPictureAtOneSizeAndEndWithoutCopyDrawsNothing)
{
    cairo_surface_t* screen = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 40, 30);
    cairo_t* target = cairo_create(screen);
    cairo_set_source_rgb(target, 1, 1, 1);
    cairo_paint(target);

    BackBuffer buffer;
    cairo_t* dc = buffer.Begin(CSize(40, 30), CRect(0, 0, 38, 28));
    cairo_set_source_rgb(dc, 0, 0, 1);
    cairo_paint(dc);
    cairo_surface_t* first = buffer.GetSurface();
    buffer.End(target, false);
    EXPECT_EQ(PixelAt(screen, 5, 5), 0xFFFFFFu) << "nothing copied";

    // Same size: the same picture, with the earlier paint kept outside the new clip.
    buffer.Begin(CSize(40, 30), CRect(0, 0, 2, 2));
    EXPECT_EQ(buffer.GetSurface(), first);
    EXPECT_EQ(PixelAt(buffer.GetSurface(), 20, 20), 0x0000FFu);
    buffer.End(target, true);
    EXPECT_EQ(PixelAt(screen, 1, 1), 0x0000FFu);
    EXPECT_EQ(PixelAt(screen, 20, 20), 0xFFFFFFu);

    // A new size makes a new picture of that size.
    buffer.Begin(CSize(50, 20), CRect(0, 0, 5, 5));
    EXPECT_EQ(buffer.GetWidth(), 50);
    EXPECT_EQ(buffer.GetHeight(), 20);
    EXPECT_EQ(cairo_image_surface_get_width(buffer.GetSurface()), 50);
    buffer.End(nullptr, false);

    cairo_destroy(target);
    cairo_surface_destroy(screen);
}
