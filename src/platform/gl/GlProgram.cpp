/*
 * Builds a shader program from two texts, each behind a prelude that supplies project() or
 * shade(), and sets its uniforms for every draw. The constructor compiles, links and then lists
 * the active uniforms by name and type. use() makes the program current first, since uniform calls
 * act on the current program. It fills the preludes' own q3 uniforms directly, while those of the
 * draw call are looked up by name in set().
 */
#include "platform/gl/GlProgram.h"

#include "platform/PlatformError.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace q3 {
namespace {

// The version has to be the very start of a shader, so the caller's text must not bring its own.
// The closing #line makes the compiler count lines from the start of that text.
constexpr std::string_view kVertexPrelude = R"(#version 300 es
uniform vec3 q3Projection[2];
vec4 project(vec2 position) {
    vec3 point = vec3(position, 1.0);
    return vec4(dot(q3Projection[0], point), dot(q3Projection[1], point), 0.0, 1.0);
}
#line 1
)";

// Fragment shaders have no default precision for floats, so one is set here. shade() scales and
// shifts the straight color, then multiplies it by alpha: with scale 1 and offset 0, (1, 0.5, 0,
// 0.5) becomes (0.5, 0.25, 0, 0.5).
constexpr std::string_view kFragmentPrelude = R"(#version 300 es
precision highp float;
uniform highp sampler2D image;
uniform vec4 q3ColorScale;
uniform vec4 q3ColorOffset;
out vec4 result;
vec4 shade(vec4 straight) {
    vec4 color = clamp(straight * q3ColorScale + q3ColorOffset, 0.0, 1.0);
    return vec4(color.rgb * color.a, color.a);
}
#line 1
)";

using InfoLog = std::array<char, 2048>;

/// Returns what the compiler had to say.
std::string attachShader(GLuint program, GLenum stage, std::string_view prelude, std::string_view text) {
    const GLuint shader = glCreateShader(stage);
    // The lengths are passed along because a string_view need not end in a zero byte.
    const std::array texts{prelude.data(), text.data()};
    const std::array lengths{GLint(prelude.size()), GLint(text.size())};
    glShaderSource(shader, 2, texts.data(), lengths.data());
    // A failed compilation is not reported here: it makes the link fail, and the constructor then
    // throws with this log.
    glCompileShader(shader);
    InfoLog log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // Only marks the shader, which lives on for as long as it is attached to the program.
    glDeleteShader(shader);
    return log.data();
}

} // namespace

GlProgram::GlProgram(Gpu& gpu, const ProgramSource& source) : GpuProgram(gpu), mName(glCreateProgram()) {
    std::string messages = attachShader(mName, GL_VERTEX_SHADER, kVertexPrelude, source.vertex);
    messages += attachShader(mName, GL_FRAGMENT_SHADER, kFragmentPrelude, source.fragment);
    glLinkProgram(mName);

    GLint linked = GL_FALSE;
    glGetProgramiv(mName, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        InfoLog log{};
        glGetProgramInfoLog(mName, log.size(), nullptr, log.data());
        // The destructor does not run when the constructor throws, so the name is released here,
        // after its log was read.
        glDeleteProgram(mName);
        throw PlatformError("Cannot build a shader program: " + messages + log.data());
    }
    findUniforms();
}

GlProgram::~GlProgram() {
    if (!lost())
        glDeleteProgram(mName);
}

void GlProgram::findUniforms() {
    // A uniform that the shader does not use has the location -1, and GL ignores values sent
    // there.
    mProjection = glGetUniformLocation(mName, "q3Projection");
    mColorScale = glGetUniformLocation(mName, "q3ColorScale");
    mColorOffset = glGetUniformLocation(mName, "q3ColorOffset");

    GLint count = 0;
    glGetProgramiv(mName, GL_ACTIVE_UNIFORMS, &count);
    for (GLuint index = 0; index < GLuint(count); ++index) {
        std::array<char, 128> name{};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(mName, index, name.size(), nullptr, &length, &type, name.data());
        const std::string_view listed = name.data(); // An array is listed as "name[0]".
        // "lights[0]" is kept as "lights", the name a caller gives for the whole array.
        mSlots.push_back({std::string(listed.substr(0, listed.find('['))),
                          glGetUniformLocation(mName, name.data()), type});
    }
}

void GlProgram::use(const DrawCall& call, const std::array<float, 6>& projection) const {
    glUseProgram(mName);
    glUniform3fv(mProjection, 2, projection.data());
    glUniform4fv(mColorScale, 1, call.colorScale.data());
    glUniform4fv(mColorOffset, 1, call.colorOffset.data());
    for (const Uniform& uniform : call.uniforms)
        set(uniform);
}

void GlProgram::set(const Uniform& uniform) const {
    const auto slot = std::ranges::find(mSlots, uniform.name, &Slot::name);
    const auto floats = GLsizei(uniform.values.size());
    const float* values = uniform.values.data();
    // An unknown name becomes GL_NONE, so that it ends in the same error as a uniform of another
    // type, such as a sampler.
    switch (slot == mSlots.end() ? GL_NONE : slot->type) {
    case GL_FLOAT: return glUniform1fv(slot->location, floats, values);
    // GL counts vectors, not floats: 8 floats fill two elements of a vec4 array.
    case GL_FLOAT_VEC2: return glUniform2fv(slot->location, floats / 2, values);
    case GL_FLOAT_VEC3: return glUniform3fv(slot->location, floats / 3, values);
    case GL_FLOAT_VEC4: return glUniform4fv(slot->location, floats / 4, values);
    default: throw PlatformError("The program uses no uniform of floats named " + std::string(uniform.name));
    }
}

} // namespace q3
