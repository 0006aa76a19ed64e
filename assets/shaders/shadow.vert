// Meshes as the light sees them.
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 4) in mat3x4 aToWorld;

uniform mat4 uToClip;

#ifdef CUTOUT
uniform vec4 uUvTransform;
out vec2 vUv;
#endif

void main() {
    gl_Position = uToClip * vec4(vec4(aPosition, 1.0) * aToWorld, 1.0);
#ifdef CUTOUT
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
#endif
}
