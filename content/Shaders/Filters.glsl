// Copies the cameras' picture to the window. Each filter that is on defines its name, and has a strength of 0 to 1.
VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
#else
uniform sampler2D uTexture;
uniform vec2 uScreenSize;
uniform float uTime;
uniform vec4 uStrength;  // grey, shake, arcade, hexagon
out vec4 fragment;

void main() {
    vec2 uv = vUv;
    float light = 1.0;
    vec3 glow = vec3(0.0);

#ifdef SHAKE
    // Zooming in by the reach of the shake keeps the picture's edges out of view.
    vec2 jolt = vec2(sin(uTime * 71.0) + sin(uTime * 43.0), sin(uTime * 59.0) + sin(uTime * 89.0));
    uv = (uv - 0.5) * (1.0 - 0.04 * uStrength.y) + 0.5 + jolt * vec2(0.01, 0.006) * uStrength.y;
#endif

#ifdef ARCADE
    vec2 centred = uv - 0.5;
    float fromCentre = dot(centred, centred);
    uv = 0.5 + centred * (1.0 + (fromCentre - 0.5) * 0.22 * uStrength.z);
    float scanline = abs(fract(gl_FragCoord.y / 4.0) * 2.0 - 1.0);
    float roll = fract(vUv.y + uTime * 0.2);
    light *= mix(1.0, (0.8 + 0.36 * scanline + 0.1 * roll * roll) * (1.05 - fromCentre * 1.2), uStrength.z);
#endif

#ifdef HEXAGON
    const float kCellsAcross = 13.0;
    const vec2 kCell = vec2(1.0, 1.7320508);
    vec2 toCells = kCellsAcross * vec2(1.0, uScreenSize.y / uScreenSize.x);
    vec2 point = (uv - 0.5) * toCells;
    vec2 even = mod(point, kCell) - kCell * 0.5;
    vec2 odd = mod(point - kCell * 0.5, kCell) - kCell * 0.5;
    vec2 local = dot(even, even) < dot(odd, odd) ? even : odd;
    float border = smoothstep(0.44, 0.49, max(abs(local.x), dot(abs(local), kCell * 0.5)));
    float pulse = abs(fract(length(point - local) * 0.12 - uTime * 0.35) * 2.0 - 1.0);
    // The middle stays clear for whatever the page shows there.
    float outer = smoothstep(0.2, 0.6, length((point - local) / toCells)) * uStrength.w;
    uv -= local / toCells * 0.3 * outer * outer;
    light *= 1.0 - (0.6 - 0.25 * pulse + 0.2 * border) * outer;
    glow = vec3(0.12, 0.4, 0.55) * border * (0.2 + pulse * pulse) * (outer + 0.08 * uStrength.w);
#endif

    vec3 color = texture(uTexture, uv).rgb;
#ifdef ARCADE
    color.r = texture(uTexture, uv + vec2(0.004 * uStrength.z, 0.0)).r;
#endif
#ifdef GREY
    color = mix(color, vec3(dot(color, vec3(0.3, 0.59, 0.11))), uStrength.x);
#endif
    fragment = vec4(color * light + glow, 1.0);
}
#endif
