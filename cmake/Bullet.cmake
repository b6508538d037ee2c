# Bullet, compiled from Debian's source package (scripts/debian-sources unpacks it) in every build,
# desktop and web alike, in single precision as Debian's libbullet is. Its transcendental functions
# are ours: src/platform/physics/bullet_functions.h is forced into each of its files and hands
# sinf, cosf, powf and the rest to platform/math/functions.h. Linked against the C library's,
# glibc and musl round one call in a few thousand differently, and one ulp in a body's turn is
# another run a level later: with ours the desktop and the browser play the same game.
set(bullet ${STACKWAY_DEBIAN_SOURCES}/bullet/src)
stackway_debian_source(bullet ${bullet}/btBulletDynamicsCommon.h)
file(GLOB_RECURSE bullet_sources CONFIGURE_DEPENDS ${bullet}/LinearMath/*.cpp
     ${bullet}/BulletCollision/*.cpp ${bullet}/BulletDynamics/*.cpp)
add_library(sw_bullet STATIC ${bullet_sources})
target_include_directories(sw_bullet SYSTEM PUBLIC ${bullet})
# Optimised in every configuration: the tests step whole levels. Its own warnings are not ours.
target_compile_options(sw_bullet PRIVATE -w -O2 -ffp-contract=off)
# Public: Bullet's headers define btSin and the rest inline, so the physics room, which includes
# them, gets our functions too. tests/physics checks that neither calls the C library's.
target_compile_options(sw_bullet PUBLIC -include
                       ${PROJECT_SOURCE_DIR}/src/platform/physics/bullet_functions.h)
target_link_libraries(sw_bullet PUBLIC sw_math)
