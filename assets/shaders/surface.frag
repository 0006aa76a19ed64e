uniform vec4 uLight;
uniform vec4 uAmbientAbove;
uniform vec4 uAmbientBelow;
uniform vec4 uEmission;
uniform float uSaturation;
uniform vec2 uOpacity;  // The least alpha (1 when opaque); how much it hides what is behind (0 when additive).

centroid in vec4 vColor;
centroid in vec4 vLighting;
out vec4 oColor;

#ifdef TEXTURED
uniform sampler2D uTexture;
in vec2 vUv;

vec4 Texel() {
#ifdef CRISP
    // Two sharper taps along the direction in which the surface recedes stand in for anisotropic filtering.
    vec2 across = dFdx(vUv), along = dFdy(vUv);
    vec2 reach = 0.25 * (dot(across, across) > dot(along, along) ? across : along);
    return 0.5 * (texture(uTexture, vUv + reach, -1.2) + texture(uTexture, vUv - reach, -1.2));
#else
    return texture(uTexture, vUv);
#endif
}
#else
vec4 Texel() { return vec4(1.0); }
#endif

#ifdef SHADOWED
uniform highp sampler2DShadow uShadowMap;
uniform float uShadowTexel;
in vec3 vShadow;

float ShadowTap(float x, float y) {
    return texture(uShadowMap, vec3(vShadow.xy + vec2(x, y) * uShadowTexel, vShadow.z));
}

float Sunlit() {
#ifdef SOFT_SHADOWS
    float lit = 0.25 * (ShadowTap(-0.9, -0.9) + ShadowTap(0.9, -0.9) + ShadowTap(0.9, 0.9) + ShadowTap(-0.9, 0.9));
#else
    float lit = ShadowTap(0.0, 0.0);
#endif
    vec2 fromCentre = vShadow.xy * 2.0 - 1.0;
    return mix(lit, 1.0, clamp(dot(fromCentre, fromCentre) * 3.0 - 2.0, 0.0, 1.0));
}
#else
float Sunlit() { return 1.0; }
#endif

#ifdef GLOSSY
uniform vec3 uTowardLight;
uniform vec2 uGloss;  // Gloss; metallic.
centroid in vec3 vNormal;
in vec3 vFromEye;

vec3 Polish(vec3 color, vec3 albedo, float sunlit) {
    vec3 normal = normalize(vNormal), view = normalize(vFromEye);
    vec3 mirrored = reflect(view, normal);
    float grazing = 1.0 - abs(dot(normal, view));
    float rim = grazing * grazing * grazing;
    vec3 sky = SkyGradient(mirrored.y);

    float skyBrightness = dot(sky, vec3(0.3, 0.5, 0.2));
    color = mix(color, albedo * (0.6 + 0.75 * skyBrightness * skyBrightness), uGloss.y * 0.6);
    color = mix(color, mix(sky, uHorizon.rgb, rim), uGloss.x * (0.07 + 0.75 * rim) * (1.0 - 0.8 * uGloss.y));

    float offLight = 1.0 - dot(mirrored, uTowardLight);
    float glint = clamp(2.2 - offLight * 50.0, 0.0, 1.0) * uGloss.x;
    float sheen = 1.0 / (1.0 + offLight * 9.0);
    return color + (uLight.rgb + 0.4) * (glint * 0.85 + sheen * sheen * 0.4) * uGloss.x * sunlit;
}
#endif

void main() {
    vec4 texel = Texel();
    vec3 albedo = texel.rgb * vColor.rgb;
    albedo = mix(vec3(dot(albedo, vec3(0.3, 0.59, 0.11))), albedo, uSaturation);

    float sunlit = Sunlit();
    // What hides the sun hides some of the sky too. That keeps shadows easy to read under a bright sky.
    float facing = max(vLighting.x, 0.0);
    vec3 ambient = mix(uAmbientBelow.rgb, uAmbientAbove.rgb, vLighting.y) * (1.0 - 0.1 * facing * (1.0 - sunlit));
    vec3 color = albedo * (ambient + uLight.rgb * (facing * sunlit + vLighting.z * (1.0 - facing)));
#ifdef GLOSSY
    color = Polish(color, albedo, sunlit);
#endif

    float coverage = max(texel.a, uOpacity.x), fade = max(vColor.a, uOpacity.x);
    float clear = 1.0 - clamp(vLighting.w, 0.0, 1.0);
    color = mix(uHorizon.rgb * coverage * uOpacity.y, color + uEmission.rgb * coverage, clear * clear);
    oColor = vec4(color, coverage * uOpacity.y) * fade;
}
