#pragma once
// The fixed-function GL and GLU, in one place.
#include <GL/gl.h>
#include <GL/glu.h>
