# cmake -DSITE=DIR -DFILES=a;b;... -DSERVICE_WORKER=sw.js.in -DGZIP=... -DBROTLI=...
#   -P site.cmake
# Makes DIR anew: the files, the service worker that keeps them (its store
# named by their contents), and a .gz and a .br of every compressible one.
file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE})

set(names "")
set(contents "")
foreach(path ${FILES})
  get_filename_component(name ${path} NAME)
  file(COPY ${path} DESTINATION ${SITE})
  file(SHA256 ${path} hash)
  string(APPEND contents "${name} ${hash}\n")
  list(APPEND names "'${name}'")
endforeach()
string(SHA256 VEXA_SITE_VERSION "${contents}")
string(SUBSTRING ${VEXA_SITE_VERSION} 0 16 VEXA_SITE_VERSION)
list(PREPEND names "'./'")
list(JOIN names ", " VEXA_SITE_FILES)
configure_file(${SERVICE_WORKER} ${SITE}/sw.js @ONLY)

file(GLOB compressible ${SITE}/*.html ${SITE}/*.css ${SITE}/*.js ${SITE}/*.wasm
     ${SITE}/*.webmanifest)
foreach(path ${compressible})
  execute_process(COMMAND ${GZIP} -9 -n -k -f ${path} COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${BROTLI} -q 11 -k -f ${path} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
