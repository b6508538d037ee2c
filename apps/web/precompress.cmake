# Writes FILE.gz (gzip -9) and FILE.br (brotli, best) beside each of the page's files, for
# scripts/web-serve.py to send to a browser that accepts them. A file whose compressed forms are
# newer is left alone; pictures that are compressed already (PNG) get none.
# Run at every build with -DBUILD_DIR=... -DFILES=a,b,c -DGZIP=... -DBROTLI=...
string(REPLACE "," ";" FILES "${FILES}")
foreach(file ${FILES})
  set(path ${BUILD_DIR}/${file})
  if(file MATCHES "\\.png$")
    continue()
  endif()
  # Both tools keep the file's time on what they write: touched after, the forms are newer.
  if(NOT EXISTS ${path}.gz OR ${path} IS_NEWER_THAN ${path}.gz)
    execute_process(COMMAND ${GZIP} -9 -n -k -f ${path} COMMAND_ERROR_IS_FATAL ANY)
    file(TOUCH ${path}.gz)
  endif()
  if(NOT EXISTS ${path}.br OR ${path} IS_NEWER_THAN ${path}.br)
    execute_process(COMMAND ${BROTLI} -q 11 -f -k ${path} COMMAND_ERROR_IS_FATAL ANY)
    file(TOUCH ${path}.br)
  endif()
endforeach()
