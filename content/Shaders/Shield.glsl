// An energy bubble: clear in the middle, bright at its outline, with rings that spread from where it was hit.
#include "Mesh"

VARYING vec3 vNormal;
VARYING vec4 vColor;

#ifdef VERTEX
uniform vec4 _InnerTint;
uniform vec4 _OuterTint;

void main() {
    vec3 position = WorldPosition();
    vNormal = WorldNormal();
    float outline = 1.0 - abs(dot(vNormal, normalize(uCameraPosition - position)));
    outline *= outline;
    vColor = vec4(mix(_InnerTint.rgb, _OuterTint.rgb, outline), mix(0.16, 0.9, outline)) * Paint();
    gl_Position = uViewProjection * vec4(position, 1.0);
}
#else
// The direction of each hit from the centre, and how far its ring has spread, 0 to 1.
uniform vec4 _Ripple0;
uniform vec4 _Ripple1;
uniform vec4 _Ripple2;
uniform vec4 _Ripple3;
uniform vec4 _RippleStrength;

float Ring(vec4 ripple) {
    float offset = distance(vNormal, ripple.xyz) - ripple.w * 1.3;
    return max(1.0 - abs(offset) * (offset > 0.0 ? 16.0 : 4.0), 0.0) * (1.0 - ripple.w);
}

void main() {
    float rings = dot(vec4(Ring(_Ripple0), Ring(_Ripple1), Ring(_Ripple2), Ring(_Ripple3)), _RippleStrength);
    float bands = abs(fract(vNormal.y * 5.0 - uTime * 0.5) * 2.0 - 1.0);
    float alpha = vColor.a * (0.8 + 0.5 * bands * bands);
    fragment = vec4(vColor.rgb * alpha + (vColor.rgb * 0.6 + 0.5) * rings, alpha * 0.5);
}
#endif
