#pragma once
// GLSL sources of the desktop renderer. Under a software rasteriser every fragment a triangle
// covers runs its whole shader (multisampling tests depth per sample but shades regardless), so
// what can be worked out once per vertex is, and the fragment shaders sample at most one texture.

namespace engine::gl_shaders {

// The light is worked out at the vertices and blended across each triangle: the wrapped
// diffuse and the two-coloured ambient change smoothly with the normal, so on flat faces the
// result is exact and on the round parts it differs by a shade at most.
inline constexpr const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec4 uTextureST;
uniform int uUnlit;
uniform vec3 uLightDirection;
uniform vec4 uLightColor;
uniform vec4 uAmbient;
uniform vec4 uGroundAmbient;
uniform float uWrap;
out vec3 vLight;
out vec2 vUv;
void main() {
  vec3 n = normalize(uNormalMatrix * aNormal);
  // Wrapped diffuse: the key light reaches a little round the shoulders, so no face turns black.
  float diffuse = max((dot(n, -uLightDirection) + uWrap) / (1.0 + uWrap), 0.0);
  // Sky from above, bounce from the table below.
  vec3 ambient = mix(uGroundAmbient.rgb, uAmbient.rgb, clamp(n.y * 0.5 + 0.5, 0.0, 1.0));
  vLight = uUnlit != 0 ? vec3(1.0) : ambient + uLightColor.rgb * diffuse;
  vUv = aUv * uTextureST.xy + uTextureST.zw;
  gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
)";

// The start of both fragment shaders: the darkening towards the window's edges that the 3D
// picture takes (a strength of 0 draws none; the screens over it take none). It is worked
// out from the fragment's place in the window: clear within 45 % of the half diagonal, then
// deepening with the square of the distance to a warm brown in the corners.
inline constexpr const char* kFragmentPrelude = R"(#version 330 core
uniform vec2 uVignettePerPixel;
uniform float uVignetteStrength;
// The colour as the framebuffer would hold it (clamped), then darkened.
vec3 Vignetted(vec3 color) {
  if (uVignetteStrength <= 0.0) return color;
  vec2 p = gl_FragCoord.xy * uVignettePerPixel * 2.0 - 1.0;
  float a = clamp((length(p) * 0.70710678 - 0.45) / 0.55, 0.0, 1.0);
  return mix(clamp(color, 0.0, 1.0), vec3(70.0, 44.0, 24.0) / 255.0, a * a * uVignetteStrength);
}
)";

// Put between the prelude and the lit fragment shader for a material with a texture.
inline constexpr const char* kTexturedDefine = "#define TEXTURED\n";

inline constexpr const char* kLitFragment = R"(
in vec3 vLight;
in vec2 vUv;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform vec4 uEmission;
out vec4 fragColor;
void main() {
#ifdef TEXTURED
  vec4 base = uColor * texture(uTexture, vUv);
#else
  vec4 base = uColor;  // a plain material samples nothing (its white texture changes nothing)
#endif
  fragColor = vec4(Vignetted(base.rgb * vLight + uEmission.rgb), base.a);
}
)";

inline constexpr const char* kUnlitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMvp;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uMvp * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kUnlitFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  vec4 color = vColor * texture(uTexture, vUv);
  fragColor = vec4(Vignetted(color.rgb), color.a);
}
)";

}  // namespace engine::gl_shaders
