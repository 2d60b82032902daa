// Plain colour, for skies, markers and shapes made of light.
#include "Mesh"

VARYING vec4 vColor;
#ifdef TEXTURED
VARYING vec2 vUv;
#endif

#ifdef VERTEX
void main() {
    vec4 paint = Paint();
    vColor = vec4(mix(paint.rgb, vec3(1.0), iSurface.w) * paint.a, Coverage(paint.a));
#ifdef TEXTURED
    vUv = TextureCoordinate();
#endif
    gl_Position = uViewProjection * vec4(WorldPosition(), 1.0);
}
#else
void main() {
    fragment = vColor;
#ifdef TEXTURED
    fragment *= texture(uTexture, vUv);
#endif
}
#endif
