// Comes before every shader. A software renderer runs both sides of every branch for every pixel, so what is
// optional is a define, and whatever can be worked out per vertex is.
precision highp float;

uniform vec4 uZenith;
uniform vec4 uHorizon;
uniform vec4 uNadir;

// The sky without sun and clouds, where `rise` is the y of a unit direction.
vec3 SkyGradient(float rise) {
    float nearHorizon = 1.0 - abs(rise);
    nearHorizon *= nearHorizon;
    nearHorizon *= nearHorizon;
    return mix(rise > 0.0 ? uZenith.rgb : uNadir.rgb, uHorizon.rgb, nearHorizon);
}
