// Draw lists: the canvas, particles, trails and lines.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;

uniform mat4 uToClip;
uniform vec2 uHaze;  // Scale and offset from depth to haze.

out vec2 vUv;
out vec4 vColor;

void main() {
    gl_Position = uToClip * vec4(aPosition, 1.0);
    vUv = aUv;
    vColor = aColor * (1.0 - clamp(gl_Position.w * uHaze.x + uHaze.y, 0.0, 1.0));
}
