/*
 * Turns shader files into linked GL programs and feeds them uniforms. Loading builds one whole
 * text per stage; construction compiles and links both, or throws with the driver's message.
 * Setting a uniform goes through a location asked of GL once and then kept.
 */
#include "engine/render/gl/program.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include "engine/assets/asset_files.h"
#include "engine/core/fatal_error.h"

namespace orb::gl {
namespace {

constexpr int kLongestMessage = 2048;

/// The driver's complaint, or the empty text.
std::string CompileInto(GLuint program, GLenum stage, const std::string& text) {
    const GLuint shader = glCreateShader(stage);
    const char* characters = text.c_str();
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char message[kLongestMessage] = "";
    if (!compiled) glGetShaderInfoLog(shader, kLongestMessage, nullptr, message);
    glAttachShader(program, shader);
    // Once attached, the shader is only marked for deletion here; GL frees it along with the
    // program.
    glDeleteShader(shader);
    return message;
}

}  // namespace

ShaderSource ShaderSource::Load(const std::string& name,
                                std::initializer_list<std::pair<std::string_view, bool>> defines) {
    // GLSL ES wants the version directive on the very first line, so the defines come after it.
    std::string preamble = "#version 300 es\n";
    for (const auto& [define, on] : defines) {
        if (on) preamble += fmt::format("#define {}\n", define);
    }
    // Restarts the line count, so that the driver's messages give lines of the .vert or .frag
    // itself. The directive needs a line of its own, so common.glsl must end in a newline.
    preamble += AssetFiles::Read("shaders/common.glsl") + "#line 1\n";
    const std::string path = "shaders/" + name;
    return {path, preamble + AssetFiles::Read(path + ".vert"), preamble + AssetFiles::Read(path + ".frag")};
}

Program::Program(const ShaderSource& source) : name_(glCreateProgram()) {
    const std::string vertexError = CompileInto(name_, GL_VERTEX_SHADER, source.vertex);
    const std::string fragmentError = CompileInto(name_, GL_FRAGMENT_SHADER, source.fragment);
    glLinkProgram(name_);
    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    // A stage that failed to compile also fails the link, so this one check covers all three
    // steps.
    if (linked) return;

    char linkError[kLongestMessage] = "";
    glGetProgramInfoLog(name_, kLongestMessage, nullptr, linkError);
    // No destructor runs for an object whose constructor throws, so the name is freed here.
    glDeleteProgram(name_);
    const std::string what = !vertexError.empty()     ? ".vert does not compile: " + vertexError
                             : !fragmentError.empty() ? ".frag does not compile: " + fragmentError
                                                      : std::string(" does not link: ") + linkError;
    throw FatalError{"The shader " + source.name + what};
}

Program::~Program() {
    glDeleteProgram(name_);
}

void Program::Use() const {
    glUseProgram(name_);
}

void Program::Set(const char* uniform, int value) {
    glUniform1i(Location(uniform), value);
}

void Program::Set(const char* uniform, float value) {
    glUniform1f(Location(uniform), value);
}

void Program::Set(const char* uniform, const Vector2& value) {
    glUniform2f(Location(uniform), value.x, value.y);
}

void Program::Set(const char* uniform, const Vector3& value) {
    glUniform3f(Location(uniform), value.x, value.y, value.z);
}

void Program::Set(const char* uniform, const Vector4& value) {
    glUniform4f(Location(uniform), value.x, value.y, value.z, value.w);
}

void Program::Set(const char* uniform, const Color& value) {
    glUniform4f(Location(uniform), value.r, value.g, value.b, value.a);
}

void Program::Set(const char* uniform, const Matrix4& value) {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0][0]);
}

// Compares addresses, not text, which is why names must be literals: a buffer reused for another
// name would get the old location. A missing uniform is kept as -1, which GL ignores when set.
int Program::Location(const char* uniform) {
    for (const auto& [known, location] : locations_) {
        if (known == uniform) return location;
    }
    return locations_.emplace_back(uniform, glGetUniformLocation(name_, uniform)).second;
}

}  // namespace orb::gl
