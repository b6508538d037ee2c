// Forced into every file of Bullet's build and of the physics room (cmake/Bullet.cmake): Bullet's
// btSin, btCos, btPow
// and the rest call sinf, cosf, powf... of the C library, which glibc and musl round differently
// now and then; these names make them call our functions instead, which give the same bits in
// every build. The C library's headers come first, so their own declarations keep their names.
#pragma once

#ifdef __cplusplus
#include <math.h>
#include <cmath>

#include "platform/math/functions.h"

#define sinf sw::Sin
#define cosf sw::Cos
#define tanf sw::Tan
#define asinf sw::Asin
#define acosf sw::Acos
#define atanf sw::Atan
#define atan2f sw::Atan2
#define expf sw::Exp
#define logf sw::Log
#define powf sw::Pow
#endif
