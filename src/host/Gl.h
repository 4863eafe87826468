#pragma once

#include <GLES3/gl3.h>

#include <string_view>
#include <utility>

namespace ham::gl {

/// Owns one GL object. The context must outlive it.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Object {
public:
    Object() { Generate(1, &m_id); }
    Object(Object&& other) noexcept : m_id{std::exchange(other.m_id, 0)} {}
    Object& operator=(Object&& other) noexcept {
        std::swap(m_id, other.m_id);
        return *this;
    }
    ~Object() { Delete(1, &m_id); }

    operator GLuint() const { return m_id; }

private:
    GLuint m_id = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using Texture = Object<glGenTextures, glDeleteTextures>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;

class Program {
public:
    /// The sources go without their version line. Throws with the driver's words if they fail.
    Program(std::string_view vertexSource, std::string_view fragmentSource);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    void Use() const { glUseProgram(m_id); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(m_id, name); }

private:
    GLuint m_id;
};

/// Sets the filter of the bound texture, and clamps it at its edges.
void SetSampling(GLint filter);

}  // namespace ham::gl
