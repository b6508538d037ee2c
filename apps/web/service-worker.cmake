# Writes service-worker.js into the build folder: the list of files the page needs and a build id
# made of their contents, so the worker changes (and the browser installs it) exactly when a file
# does. Run at every build with -DBUILD_DIR=... -DTEMPLATE=... -DFILES=a,b,c
string(REPLACE "," ";" FILES "${FILES}")
set(sums "")
set(list "'./'")
foreach(file ${FILES})
  file(MD5 ${BUILD_DIR}/${file} sum)
  string(APPEND sums ${sum})
  string(APPEND list ", '${file}'")
endforeach()
string(MD5 id "${sums}")
string(SUBSTRING ${id} 0 12 STACKWAY_BUILD_ID)
set(STACKWAY_BUILD_FILES "${list}")
configure_file(${TEMPLATE} ${BUILD_DIR}/service-worker.js @ONLY)
