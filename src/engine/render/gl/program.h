#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace orb::gl {

/// The text of a vertex and a fragment shader, and the name by which errors speak of them.
struct ShaderSource {
    std::string name;
    std::string vertex;
    std::string fragment;

    /// Reads shaders/NAME.vert and .frag, and puts the defines that are on and shaders/common.glsl before each.
    static ShaderSource Load(const std::string& name,
                             std::initializer_list<std::pair<std::string_view, bool>> defines = {});
};

/// A linked pair of shaders.
class Program {
public:
    /// Throws a FatalError with the driver's message when they do not compile or link.
    explicit Program(const ShaderSource& source);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    void Use() const;

    /// These need the program to be in use, and `uniform` to be a literal. One that it lacks is ignored.
    void Set(const char* uniform, int value);
    void Set(const char* uniform, float value);
    void Set(const char* uniform, const Vector2& value);
    void Set(const char* uniform, const Vector3& value);
    void Set(const char* uniform, const Vector4& value);
    void Set(const char* uniform, const Color& value);
    void Set(const char* uniform, const Matrix4& value);

private:
    int Location(const char* uniform);

    unsigned name_;
    std::vector<std::pair<const char*, int>> locations_;
};

}  // namespace orb::gl
