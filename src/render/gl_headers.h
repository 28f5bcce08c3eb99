#pragma once
// The fixed-function GL, GLU and freeglut's shapes, in one place.
#include <GL/freeglut.h>
#include <GL/gl.h>
#include <GL/glu.h>
