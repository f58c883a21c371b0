# The browser build, configured by `make web` with emcmake against the libraries that
# scripts/web-deps.sh builds.
#
# The headless runner as a node program (build-web/wulin.js): it reads and writes the real
# file system, so that it runs exactly what the native binary runs, for the same dump.
target_link_options(wulin PRIVATE -sNODERAWFS=1 -sENVIRONMENT=node -sWASM_ASYNC_COMPILATION=0
  -sALLOW_MEMORY_GROWTH=1)
