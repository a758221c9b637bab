/*
 * Builds a GL program from two shader sources and feeds its uniforms. A compile or link failure
 * throws with the driver's log, so a finished object holds a linked program. Each Set looks its
 * location up through a cache and writes to the program currently in use.
 */
#include "engine/render/gl/gl_program.h"

#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>

namespace engine {
namespace {

GLuint Compile(GLenum kind, const char* source) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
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

GLProgram::GLProgram(const char* vertexSource, const char* fragmentSource) {
  GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource);
  GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource);
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  glLinkProgram(id_);
  // Shaders attached to a program are only marked for deletion here; GL frees them once the
  // program is deleted.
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

GLint GLProgram::Location(const char* name) {
  auto it = locations_.find(name);
  if (it != locations_.end()) return it->second;
  // A name without an active uniform gives -1, which is cached too; GL silently ignores writes to
  // location -1.
  return locations_[name] = glGetUniformLocation(id_, name);
}

void GLProgram::Set(const char* name, const Matrix4& m) {
  // GL_FALSE means no transpose: glm stores matrices by column, as GL expects.
  glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(m));
}
void GLProgram::Set(const char* name, const glm::mat3& m) {
  glUniformMatrix3fv(Location(name), 1, GL_FALSE, glm::value_ptr(m));
}
void GLProgram::Set(const char* name, const Vector4& v) {
  glUniform4f(Location(name), v.x, v.y, v.z, v.w);
}
void GLProgram::Set(const char* name, const Vector3& v) {
  glUniform3f(Location(name), v.x, v.y, v.z);
}
void GLProgram::Set(const char* name, float v) {
  glUniform1f(Location(name), v);
}

void GLProgram::Set(const char* name, int v) {
  glUniform1i(Location(name), v);
}

}  // namespace engine
