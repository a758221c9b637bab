/*
 * Compiles and links a vertex and a fragment shader into one program and uploads uniform values to
 * it. A failure in either step throws with the driver's log, so a constructed program is a linked
 * one. The setters act on whichever program is in use, so Use has to come first.
 */
#include "engine/render/gl/gl_program.h"

#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>

namespace engine {
namespace {

GLuint Compile(GLenum kind, std::initializer_list<const char*> sources) {
  GLuint shader = glCreateShader(kind);
  // No lengths are given, so each part must end in a null character; GL joins the parts into one
  // source.
  glShaderSource(shader, static_cast<GLsizei>(sources.size()), sources.begin(), nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048];
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    throw std::runtime_error(std::string("shader did not compile: ") + log);
  }
  return shader;
}

}  // namespace

GLProgram::GLProgram(const char* vertexSource, std::initializer_list<const char*> fragmentSources) {
  GLuint vs = Compile(GL_VERTEX_SHADER, {vertexSource});
  GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSources);
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  glLinkProgram(id_);
  // Shaders still attached are only marked here; GL frees them together with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048];
    glGetProgramInfoLog(id_, sizeof log, nullptr, log);
    throw std::runtime_error(std::string("shader program did not link: ") + log);
  }
}

GLProgram::~GLProgram() {
  glDeleteProgram(id_);
}

void GLProgram::Set(GLint location, const Matrix4& m) {
  // glm stores matrices by column, as GL expects, so nothing is transposed.
  glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(m));
}
void GLProgram::Set(GLint location, const glm::mat3& m) {
  glUniformMatrix3fv(location, 1, GL_FALSE, glm::value_ptr(m));
}
void GLProgram::Set(GLint location, const Vector4& v) {
  glUniform4f(location, v.x, v.y, v.z, v.w);
}
void GLProgram::Set(GLint location, const Vector3& v) {
  glUniform3f(location, v.x, v.y, v.z);
}
void GLProgram::Set(GLint location, const Vector2& v) {
  glUniform2f(location, v.x, v.y);
}
void GLProgram::Set(GLint location, float v) {
  glUniform1f(location, v);
}
void GLProgram::Set(GLint location, int v) {
  // Samplers also have to be set this way: GL rejects glUniform1f for them.
  glUniform1i(location, v);
}

}  // namespace engine
