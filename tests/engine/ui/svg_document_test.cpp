#include "engine/ui/drawing/svg_document.h"

#include <cstdlib>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/render/bitmap.h"

namespace orb {
namespace {

// Curves, a stroke across the bands' edges, gradients in both kinds of units and a view box that is off the origin
// and of another shape than the picture.
constexpr const char* kPicture = R"svg(
  <defs>
    <linearGradient id="fade" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#ffd23d"/><stop offset="1" stop-color="#2a1b5e"/>
    </linearGradient>
    <radialGradient id="glow" gradientUnits="userSpaceOnUse" cx="160" cy="80" r="90">
      <stop offset="0" stop-color="#fff"/><stop offset="1" stop-color="#f08" stop-opacity="0.2"/>
    </radialGradient>
  </defs>
  <rect x="20" y="-10" width="280" height="180" rx="40" fill="url(#fade)"/>
  <circle cx="160" cy="80" r="85" fill="url(#glow)" stroke="#2a1b5e" stroke-width="9"/>
  <path d="M30 150 C90 -40 200 260 290 0" fill="none" stroke="#0c8" stroke-width="13" stroke-linecap="round"/>
</svg>)svg";

TEST(SvgDocuments, APictureDrawnInBandsMatchesOneDrawnWhole) {
    const std::string root = R"(<svg viewBox="10 -20 300 200")";
    const SvgDocument document("test", root + R"( width="300" height="200">)" + kPicture);
    for (const auto& [width, height] : {std::pair{600, 420}, {457, 333}, {1000, 700}}) {
        const Bitmap banded = document.Rasterise(width, height);
        const Bitmap whole = Bitmap::FromSvg(
            fmt::format(R"({} width="{}" height="{}" preserveAspectRatio="none">{})", root, width, height, kPicture));
        ASSERT_EQ(banded.Width(), whole.Width());
        ASSERT_EQ(banded.Height(), whole.Height());
        int differing = 0;
        int worst = 0;
        for (int y = 0; y < whole.Height(); ++y) {
            for (int x = 0; x < whole.Width(); ++x) {
                const Color32 a = banded.At(x, y);
                const Color32 b = whole.At(x, y);
                const int off =
                    std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
                differing += off > 2;
                worst = std::max(worst, off);
            }
        }
        // Rounding moves an edge of a gradient's steps, or of a curve, by a hair here and there.
        EXPECT_LE(worst, 32) << width << 'x' << height;
        EXPECT_LT(differing, whole.Width() * whole.Height() / 5000) << width << 'x' << height;
    }
}

}  // namespace
}  // namespace orb
