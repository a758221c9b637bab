/*
 * Owns one linked GL program and sets its uniforms by name. The Set overloads write to whichever
 * program is in use, so Use must come before them, and a GL context must be current throughout.
 */
#pragma once
// A linked GLSL program with its uniforms looked up by name.
#include <epoxy/gl.h>

#include <map>
#include <string>

#include "engine/math/types.h"

namespace engine {

class GLProgram {
 public:
  GLProgram(const char* vertexSource, const char* fragmentSource);
  ~GLProgram();
  // A copy would delete the same program twice.
  GLProgram(const GLProgram&) = delete;
  GLProgram& operator=(const GLProgram&) = delete;

  void Use() const { glUseProgram(id_); }
  void Set(const char* name, const Matrix4& m);
  void Set(const char* name, const glm::mat3& m);
  void Set(const char* name, const Vector4& v);
  void Set(const char* name, const Vector3& v);
  void Set(const char* name, int v);
  void Set(const char* name, float v);
  void Set(const char* name, const Color& c) { Set(name, Vector4(c.r, c.g, c.b, c.a)); }

 private:
  GLint Location(const char* name);
  GLuint id_ = 0;
  std::map<std::string, GLint> locations_;
};

}  // namespace engine
