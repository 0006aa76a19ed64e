#include "content/courses/course_file.h"

#include <filesystem>

#include "content/courses/practice_course.h"

namespace orb {

bool IsArenaCourse(std::string_view file) {
    const std::filesystem::path path(file);
    return (path.parent_path().filename() / path.filename()).string().find("arena") != std::string::npos;
}

Template CourseTemplate(const std::string& file) {
    if (std::filesystem::path(file).filename() == "practice") return PracticeCourse();
    throw std::invalid_argument(file + " is no course");
}

}  // namespace orb
