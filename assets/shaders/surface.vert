// Meshes with a material.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat3x4 aToWorld;  // Per instance: the top three rows of its matrix.

uniform mat4 uToClip;
uniform vec3 uEye;
uniform vec3 uTowardLight;
uniform vec3 uFill;
uniform vec2 uHaze;  // Scale and offset from depth to haze.
uniform vec4 uColor;
uniform float uVertexColors;
uniform vec4 uUvTransform;

// Centroid: at a smoothed edge, a value taken outside a thin triangle would sparkle.
centroid out vec4 vColor;
centroid out vec4 vLighting;  // How far it faces the light, the sky and the fill light; haze.
#ifdef TEXTURED
out vec2 vUv;
#endif
#ifdef SHADOWED
uniform mat4 uToShadow;
uniform float uShadowLift;
out vec3 vShadow;
#endif
#ifdef GLOSSY
centroid out vec3 vNormal;
out vec3 vFromEye;
#endif

// The cofactors keep normals upright under uneven scale, and the determinant's sign under mirroring.
vec3 WorldNormal() {
    vec3 x = aToWorld[0].xyz, y = aToWorld[1].xyz, z = aToWorld[2].xyz;
    vec3 yz = cross(y, z);
    vec3 normal = aNormal * mat3(yz, cross(z, x), cross(x, y));
    return normal * (dot(x, yz) < 0.0 ? -1.0 : 1.0) * inversesqrt(max(dot(normal, normal), 1e-30));
}

void main() {
    vec3 position = vec4(aPosition, 1.0) * aToWorld;
    vec3 normal = WorldNormal();
    gl_Position = uToClip * vec4(position, 1.0);
    vColor = uColor * mix(vec4(1.0), aColor, uVertexColors);
    vLighting = vec4(dot(normal, uTowardLight), normal.y * 0.5 + 0.5, max(dot(normal, uFill), 0.0),
                     gl_Position.w * uHaze.x + uHaze.y);
#ifdef TEXTURED
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
#endif
#ifdef SHADOWED
    vShadow = (uToShadow * vec4(position + normal * uShadowLift, 1.0)).xyz;
#endif
#ifdef GLOSSY
    vNormal = normal;
    vFromEye = position - uEye;
#endif
}
