// Draws shadow casters into the shadow map.
#include "Mesh"

#ifdef VERTEX
void main() { gl_Position = uViewProjection * vec4(WorldPosition(), 1.0); }
#else
void main() { fragment = vec4(1.0); }
#endif
