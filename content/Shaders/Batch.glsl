// Draw lists: the interface, particles, lines and trails. Colours and textures are premultiplied.
VARYING vec4 vColor;
VARYING vec3 vUvGrey;

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aGrey;
uniform mat4 uViewProjection;

void main() {
    vColor = aColor;
    vUvGrey = vec3(aUv, aGrey);
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
#else
uniform sampler2D uTexture;
out vec4 fragment;

void main() {
    fragment = vColor;
#ifdef TEXTURED
    fragment *= texture(uTexture, vUvGrey.xy);
#endif
    fragment.rgb = mix(fragment.rgb, vec3(dot(fragment.rgb, vec3(0.3, 0.59, 0.11))), vUvGrey.z);
}
#endif
