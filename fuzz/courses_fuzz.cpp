// A course file, read both as a ready-made map and as an arena level.
#include "content/courses/arena/arena_level.h"
#include "content/courses/course_file.h"
#include "content/courses/meta/meta_map.h"
#include "engine/scene/scene_object.h"
#include "fuzz_support.h"

using namespace orb;

namespace {

void Build(const Template& course) {
    try {
        course.Instantiate().DestroyNow();
    } catch (const CourseError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartEngine();
    fuzz::StopAtErrors();
    const std::string_view text = fuzz::Text(data, size);
    Build(MetaMapTemplate(fuzz::WriteInput("map.json", text)));
    Build(ArenaLevelTemplate(fuzz::WriteInput("arena.json", text)));
    fuzz::RunFrame();
    return 0;
}
