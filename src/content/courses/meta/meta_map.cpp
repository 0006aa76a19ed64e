/*
 * Turns a course file into a template that builds the map when instantiated. The file's segments
 * are read in order; each picks a builder from a table, which lays its part through one shared
 * `Paver` and so starts where the last one ended. Pickups go on a segment's stretch of line as
 * soon as it is laid. The road's meshes are only built once the last segment is in, and the
 * scenery then follows the finished line.
 */
#include "content/courses/meta/meta_map.h"

#include <filesystem>

#include "content/courses/meta/segments.h"
#include "content/courses/scenery.h"
#include "level/map/level_map.h"

namespace orb {
namespace {

using namespace maps;

constexpr Limits kWidths{1, 20};
constexpr Limits kSpeeds{2, 22};
constexpr Limits kRunouts{0, 40};

struct SegmentKind {
    std::string_view name;
    Builder* lay;
    /// Of the line, unless the file says otherwise. None is the map's own.
    std::optional<float> speed = {};
};

constexpr SegmentKind kSegments[] = {
    {"start", LayStart},         {"checkpoint", LayCheckpoint},
    {"finish", LayFinish},       {"multipliers", LayMultipliers},
    {"portal", LayPortal},       {"offer", LayOffer},
    {"road", LayRoad},           {"bend", LayBend},
    {"snake", LaySnake},         {"hills", LayHills},
    {"rails", LayRails, 8},      {"fork", LayFork, 9},
    {"ledges", LayLedges, 7},    {"stairs", LayStairs, 8},
    {"tunnel", LayTunnel},       {"gap", LayGap},
    {"ramp", LayRamp},           {"trampoline", LayTrampoline},
    {"hammers", LayHammers},     {"wreckers", LayWreckers},
    {"saws", LaySaws},           {"pistons", LayPistons},
    {"sweeper", LaySweeper},     {"windmill", LayWindmill},
    {"propeller", LayPropeller}, {"turntable", LayTurntable, 9},
    {"roller", LayRoller, 8},    {"ferry", LayFerry},
    {"slider", LaySlider},       {"belt", LayBelt, 10},
    {"seesaw", LaySeesaw, 7},    {"fragile", LayFragile},
    {"posts", LayPosts, 8},      {"gates", LayGates, 8},
    {"boxes", LayBoxes},         {"pins", LayPins},
    {"crates", LayCrates, 8},
};

// Null, which stands for no segment yet, gives false, so an empty list is refused at the end of
// `LaySegments`.
bool EndsMap(Builder* lay) {
    return lay == LayFinish || lay == LayMultipliers;
}

void LaySegments(Paver& paver, CourseFields& map) {
    const float usualWidth = map.Number("width", kWidths, 5);
    const float usualSpeed = map.Number("speed", kSpeeds, RacingLine::kCruise);
    const bool usuallyHasKerbs = map.Flag("kerbs");
    const float usualRunout = map.Number("runout", kRunouts, 0);
    Builder* last = nullptr;
    map.Each("segments", "segment", [&](CourseFields& fields) {
        const SegmentKind& kind = fields.Kind(kSegments);
        // Refuses both a first segment that is not a start and a start further on: the two sides
        // differ in either case.
        if ((kind.lay == LayStart) != !last) {
            fields.Refuse("kind", "must be \"start\" in the first segment, and only there");
        }
        // Tests the segment before and records this one in one step, so a finish passes itself and
        // whatever follows it is refused.
        if (EndsMap(std::exchange(last, kind.lay))) fields.Refuse("kind", "comes after the finish");
        // All of these are set afresh for each segment, since a builder may change them, as
        // `LayShuttle` does with the kerbs.
        paver.width = fields.Number("width", kWidths, usualWidth);
        // The segment's own speed wins, then its kind's, then the map's: rails in a map of speed
        // 12 run at 8 unless they name another.
        paver.speed = fields.Number("speed", kSpeeds, kind.speed.value_or(usualSpeed));
        paver.hasKerbs = fields.Flag("kerbs", usuallyHasKerbs);
        paver.kerbRunout = fields.Number("runout", kRunouts, usualRunout);
        paver.isIcy = fields.Flag("ice");
        const float from = paver.line.Length();
        kind.lay(paver, fields);
        PutPickups(paver, fields, from);
    });
    if (!EndsMap(last)) map.Refuse("segments", "must end with a \"finish\" or \"multipliers\"");
}

void BuildMap(SceneObject& root, CourseFields& fields) {
    static const MaterialPtr grass = MakeMaterial({.color = Color::Hex(0x6fd672)});
    static const MaterialPtr rock = MakeMaterial({.color = Color::Hex(0xb79bd6)});
    Paver paver(root);
    LaySegments(paver, fields);
    paver.Finish();
    paver.map.posinit = root.AddChild("Origin");
    AddScenery(root, paver.line, grass, rock);
    root.Add<BatchingMap>();
}

}  // namespace

Template MetaMapTemplate(const std::string& file) {
    // The path is captured by copy, because the template may be instantiated long after the
    // caller's string is gone.
    return {std::filesystem::path(file).stem(), [file](SceneObject& root) {
                CourseFields::ReadFile(file, [&](CourseFields& fields) { BuildMap(root, fields); });
            }};
}

}  // namespace orb
