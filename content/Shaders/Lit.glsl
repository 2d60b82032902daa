// The standard look. Faces are flat, so all light is worked out per vertex and a pixel only looks up its shadow.
#include "Mesh"

VARYING vec4 vShade;
#ifdef SHADOWS
VARYING vec3 vSun;
VARYING vec3 vShadowPoint;
#endif
#ifdef TEXTURED
VARYING vec2 vUv;
#endif

#ifdef VERTEX
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uSkyColor;
uniform vec3 uGroundColor;
uniform vec3 uRimColor;
uniform mat4 uShadowMatrix;
uniform float uShadowOffset;

void main() {
    vec3 position = WorldPosition();
    vec3 normal = WorldNormal();
    vec3 toEye = normalize(uCameraPosition - position);
    vec4 paint = Paint();
    float relief = iSurface.z * 2.0;
    vec3 albedo = paint.rgb + (paint.rgb * 0.2 + 0.11) * aStyle.z * relief;

    float facing = dot(normal, uToLight);
    float highlight = pow(max(dot(normal, normalize(uToLight + toEye)), 1e-4), 4.0 + iSurface.y * 44.0);
    vec3 sun = uLightColor * (albedo * max(facing, 0.0) + highlight * iSurface.x * 0.6 * step(0.0, facing));

    // Floors take no rim light, or they would fade to white in the distance.
    float rim = 1.0 - max(dot(normal, toEye), 0.0);
    rim *= rim * rim * (1.0 - normal.y * normal.y) * relief;
    vec3 shade = albedo * mix(uGroundColor, uSkyColor, normal.y * 0.5 + 0.5) + uRimColor * rim;

    shade = mix(mix(shade, paint.rgb * 1.1 + 0.06, aStyle.y), vec3(1.0), iSurface.w * 0.85);
    sun *= (1.0 - aStyle.y) * paint.a;
    vShade = vec4(shade * paint.a, Coverage(paint.a));
#ifdef SHADOWS
    vSun = sun;
    vShadowPoint = (uShadowMatrix * vec4(position + normal * uShadowOffset, 1.0)).xyz;
#else
    vShade.rgb += sun;
#endif
#ifdef TEXTURED
    vUv = TextureCoordinate();
#endif
    gl_Position = uViewProjection * vec4(position, 1.0);
}
#else
uniform highp sampler2DShadow uShadowMap;

#ifdef SHADOWS
float Sunlight() {
#ifdef SOFT_SHADOWS
    vec3 texel = vec3(1.0 / vec2(textureSize(uShadowMap, 0)), 0.0);
    return (texture(uShadowMap, vShadowPoint + texel * vec3(0.75, 0.2, 0.0)) +
            texture(uShadowMap, vShadowPoint + texel * vec3(-0.55, 0.55, 0.0)) +
            texture(uShadowMap, vShadowPoint + texel * vec3(-0.2, -0.75, 0.0))) / 3.0;
#else
    return texture(uShadowMap, vShadowPoint);
#endif
}
#endif

void main() {
    fragment = vShade;
#ifdef SHADOWS
    fragment.rgb += vSun * Sunlight();
#endif
#ifdef TEXTURED
    fragment *= texture(uTexture, vUv);
#endif
}
#endif
