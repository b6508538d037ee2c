# The web build's dependencies, all from Debian: SQLite compiled from its source package
# (scripts/debian-sources unpacks it; Bullet is every build's, cmake/Bullet.cmake), nlohmann-json,
# tl-expected and fmt as the host's headers.
# Each gets the name the desktop build's find modules give it, so our rooms link the same.

stackway_debian_source(sqlite3 ${STACKWAY_DEBIAN_SOURCES}/sqlite3/sqlite3.c)

# Everything, ours and theirs, with C++ exceptions and without threads: a page's threads need
# SharedArrayBuffer, which browsers give only to a cross-origin isolated page on a secure origin,
# and a phone reaching the page by a plain http address of the network has neither.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# The host's header-only libraries, seen without the rest of /usr/include: json, tl-expected,
# and fmt in its header-only form.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/web-include)
foreach(folder nlohmann tl fmt)
  file(CREATE_LINK /usr/include/${folder} ${CMAKE_BINARY_DIR}/web-include/${folder} SYMBOLIC)
endforeach()
add_library(web_headers INTERFACE)
target_include_directories(web_headers SYSTEM INTERFACE ${CMAKE_BINARY_DIR}/web-include)
add_library(nlohmann_json::nlohmann_json ALIAS web_headers)
add_library(tl::expected ALIAS web_headers)
add_library(web_fmt INTERFACE)
target_link_libraries(web_fmt INTERFACE web_headers)
target_compile_definitions(web_fmt INTERFACE FMT_HEADER_ONLY)
add_library(fmt::fmt ALIAS web_fmt)

# stb (header-only) from the host, found where a cross build's search does not look.
find_path(STB_INCLUDE_DIR stb_image_write.h PATHS /usr/include PATH_SUFFIXES stb
          NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH REQUIRED)

set(sqlite ${STACKWAY_DEBIAN_SOURCES}/sqlite3)
add_library(web_sqlite STATIC ${sqlite}/sqlite3.c)
target_include_directories(web_sqlite SYSTEM PUBLIC ${sqlite})
# No WAL: it needs shared memory the browser's file system lacks; the rollback journal keeps a
# commit whole instead. One thread touches the store.
target_compile_definitions(web_sqlite PRIVATE SQLITE_OMIT_WAL SQLITE_THREADSAFE=0
                           SQLITE_OMIT_LOAD_EXTENSION)
target_compile_options(web_sqlite PRIVATE -w)
add_library(SQLite::SQLite3 ALIAS web_sqlite)
