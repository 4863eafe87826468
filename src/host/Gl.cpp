/*
 * Builds shader programs and sets texture sampling. The Program constructor attaches both shaders,
 * links, and either keeps the result or throws with the gathered logs.
 */
#include "host/Gl.h"

#include <array>
#include <stdexcept>
#include <string>

namespace ham::gl {
namespace {

constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\n";

/// Returns the compiler's complaints, if it has any.
std::string Attach(GLuint program, GLenum kind, std::string_view source) {
    // GLSL ES wants the version on the very first line, so the preamble goes in front of the
    // source.
    const std::string text = std::string{kPreamble}.append(source);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    std::array<char, 2048> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // Only marks the shader for deletion; it lives on while it is attached to the program.
    glDeleteShader(shader);
    return log.data();
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource)
    : m_id{glCreateProgram()} {
    std::string complaints = Attach(m_id, GL_VERTEX_SHADER, vertexSource);
    complaints += Attach(m_id, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(m_id);
    GLint linked = GL_FALSE;
    glGetProgramiv(m_id, GL_LINK_STATUS, &linked);
    // A shader that failed to compile also makes the link fail, so this one test covers both
    // steps.
    if (linked) return;

    std::array<char, 2048> log{};
    glGetProgramInfoLog(m_id, log.size(), nullptr, log.data());
    // A constructor that throws runs no destructor, so the program is deleted here, after its log
    // has been read.
    glDeleteProgram(m_id);
    throw std::runtime_error{"The graphics driver refused a shader: " + complaints + log.data()};
}

Program::~Program() {
    glDeleteProgram(m_id);
}

void SetSampling(GLint filter) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace ham::gl
