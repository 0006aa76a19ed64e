uniform vec3 uTowardSun;
uniform vec3 uSunOnPicture;  // Where vDirection meets it. Measured from there it stays round in a wide view.
uniform vec4 uSun;
uniform vec2 uSunShape;  // One over its squared radius; glow.
uniform sampler2D uClouds;
uniform vec2 uCloudTurn;  // Cosine and sine, scaled to the cloud map.
uniform vec4 uCloudLight;
uniform vec4 uCloudShade;
uniform float uCloudOpacity;

in vec3 vDirection;
out vec4 oColor;

#ifdef STARS
uniform float uStars;

// At most one star in each cell of a grid over the sky, projected from the nearer pole.
float Stars(vec3 direction) {
    vec2 place = direction.xz / (1.0 + abs(direction.y)) * 42.0 + sign(direction.y) * 50.0;
    vec3 random = fract(floor(place).xyx * vec3(0.1731, 0.3197, 0.2473));
    random = fract((random + dot(random, random.yzx + 27.17)) * (random.zxy + 11.3) * 7.0);
    vec2 offset = fract(place) - 0.15 - 0.7 * random.xy;
    float size = random.z * random.z;
    return max(size - dot(offset, offset) * 170.0, 0.0) * min(abs(direction.y) * 9.0, 1.0) * 1.5;
}
#endif

void main() {
    vec3 direction = normalize(vDirection);
    vec3 color = SkyGradient(direction.y);
#ifdef STARS
    color += Stars(direction) * uStars;
#endif

    vec3 offSun = direction - uTowardSun;
    float spread = dot(offSun, offSun);
    vec3 offDisc = vDirection - uSunOnPicture;
    float radii = dot(offDisc, offDisc) * uSunShape.x;
    color += (1.0 - color) * uSun.rgb * min(uSunShape.y * 0.7 / (1.0 + spread * 70.0), 1.0);
    color = mix(color, uSun.rgb, min(uSunShape.y * 1.3 / (1.0 + radii * 0.8), 1.0));
    color = mix(color, uSun.rgb * 0.4 + 0.65, clamp((1.0 - radii) * 3.5, 0.0, 1.0));

    // The cloud map is the sky projected from the zenith. Red is sunlit cloud; green is any cloud.
    vec2 place = direction.xz / max(1.0 - direction.y, 0.01);
    vec2 cloud = texture(uClouds, 0.5 + place * uCloudTurn.x + vec2(-place.y, place.x) * uCloudTurn.y).rg;
    vec3 cloudColor = uCloudShade.rgb * (cloud.g - cloud.r) + uCloudLight.rgb * cloud.r;
    float distant = 1.0 / (1.0 + direction.y * direction.y * 90.0);
    float opacity = uCloudOpacity * (1.0 - 0.55 * distant);
    oColor = vec4(color + (cloudColor - color * cloud.g) * opacity, 1.0);
}
