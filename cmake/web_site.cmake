# Puts the page beside the linked game: its files, the icons rasterised from icon.svg,
# version.js, which names this build (from the files' contents, so that the offline copy is
# renewed exactly when something changed) and the sizes of the files the loading bar counts,
# and site-files.txt, which lists them all.
# Run as: cmake -DPAGE_DIR=... -DPAGE_FILES=... -DSITE_DIR=... -DRSVG_CONVERT=... -P web_site.cmake
cmake_minimum_required(VERSION 3.25)
foreach(file IN LISTS PAGE_FILES)
  configure_file(${PAGE_DIR}/${file} ${SITE_DIR}/${file} COPYONLY)
endforeach()
set(icon_sizes 180 192 512)
foreach(size IN LISTS icon_sizes)
  execute_process(COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} ${PAGE_DIR}/icon.svg -o ${SITE_DIR}/icon-${size}.png
    RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "icon.svg does not rasterise at ${size} pixels")
  endif()
endforeach()

set(game_files wulin-web.js wulin-web.wasm wulin-web.data)
set(sums "")
foreach(file IN LISTS PAGE_FILES game_files)
  file(SHA256 ${SITE_DIR}/${file} sum)
  string(APPEND sums "${file} ${sum}\n")
endforeach()
string(SHA256 version "${sums}")
string(SUBSTRING ${version} 0 16 version)

# Every file of the page, one a line, for what carries the page elsewhere (the Android app);
# the offline copy keeps the same files but its own worker.
set(site_files ${PAGE_FILES} version.js ${game_files})
foreach(size IN LISTS icon_sizes)
  list(APPEND site_files icon-${size}.png)
endforeach()
list(JOIN site_files "\n" site_list)
file(WRITE ${SITE_DIR}/site-files.txt "${site_list}\n")
set(copied ${site_files})
list(REMOVE_ITEM copied sw.js)
list(JOIN copied "\", \"" copied)

file(SIZE ${SITE_DIR}/wulin-web.wasm wasm_size)
file(SIZE ${SITE_DIR}/wulin-web.data data_size)
file(WRITE ${SITE_DIR}/version.js "self.wulinBuild = {\"version\": \"${version}\", \"script\": \"wulin-web.js\", \
\"wasm\": \"wulin-web.wasm\", \"data\": \"wulin-web.data\", \
\"files\": {\"wulin-web.wasm\": ${wasm_size}, \"wulin-web.data\": ${data_size}}, \
\"site\": [\"${copied}\"]};\n")
