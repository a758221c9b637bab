#pragma once
// A linked GLSL program; its uniforms are looked up once by name and set by location.
#include <epoxy/gl.h>

#include <initializer_list>

#include "engine/math/types.h"

namespace engine {

class GLProgram {
 public:
  // The fragment shader's source may come in parts, joined in order.
  GLProgram(const char* vertexSource, std::initializer_list<const char*> fragmentSources);
  ~GLProgram();
  GLProgram(const GLProgram&) = delete;
  GLProgram& operator=(const GLProgram&) = delete;

  void Use() const { glUseProgram(id_); }
  // -1 for a name the program does not use (setting it then does nothing).
  GLint Location(const char* name) const { return glGetUniformLocation(id_, name); }

  // On the program in use.
  static void Set(GLint location, const Matrix4& m);
  static void Set(GLint location, const glm::mat3& m);
  static void Set(GLint location, const Vector4& v);
  static void Set(GLint location, const Vector3& v);
  static void Set(GLint location, const Vector2& v);
  static void Set(GLint location, int v);
  static void Set(GLint location, float v);
  static void Set(GLint location, const Color& c) { Set(location, Vector4(c.r, c.g, c.b, c.a)); }

 private:
  GLuint id_ = 0;
};

}  // namespace engine
