# Puts the page beside the linked game: its files, the icons rasterised from icon.svg, and
# version.js, which names this build (from the files' contents, so that the offline copy is
# renewed exactly when something changed) and the sizes of the files the loading bar counts.
# Run as: cmake -DPAGE_DIR=... -DPAGE_FILES=... -DSITE_DIR=... -DRSVG_CONVERT=... -P web_site.cmake
cmake_minimum_required(VERSION 3.25)
foreach(file IN LISTS PAGE_FILES)
  configure_file(${PAGE_DIR}/${file} ${SITE_DIR}/${file} COPYONLY)
endforeach()
foreach(size 180 192 512)
  execute_process(COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} ${PAGE_DIR}/icon.svg -o ${SITE_DIR}/icon-${size}.png
    RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "icon.svg does not rasterise at ${size} pixels")
  endif()
endforeach()

set(sums "")
foreach(file IN LISTS PAGE_FILES ITEMS wulin-web.js wulin-web.wasm wulin-web.data)
  file(SHA256 ${SITE_DIR}/${file} sum)
  string(APPEND sums "${file} ${sum}\n")
endforeach()
string(SHA256 version "${sums}")
string(SUBSTRING ${version} 0 16 version)
file(SIZE ${SITE_DIR}/wulin-web.wasm wasm_size)
file(SIZE ${SITE_DIR}/wulin-web.data data_size)
file(WRITE ${SITE_DIR}/version.js "self.wulinBuild = {\"version\": \"${version}\", \"script\": \"wulin-web.js\", \
\"wasm\": \"wulin-web.wasm\", \"data\": \"wulin-web.data\", \
\"files\": {\"wulin-web.wasm\": ${wasm_size}, \"wulin-web.data\": ${data_size}}};\n")
