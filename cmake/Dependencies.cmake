find_package(Threads REQUIRED)

# cminpack: Powell hybrid solver of the section solvers.
find_package(PkgConfig REQUIRED)
pkg_check_modules(CMINPACK REQUIRED IMPORTED_TARGET cminpack)

# lp_solve 5.5 ships as a static library in Debian; it needs colamd and dl.
find_path(LPSOLVE_INCLUDE_DIR lp_lib.h PATH_SUFFIXES lpsolve REQUIRED)
find_library(LPSOLVE_LIBRARY NAMES lpsolve55_pic lpsolve55 PATHS /usr/lib REQUIRED)
find_library(COLAMD_LIBRARY colamd REQUIRED)

add_library(ec3_deps INTERFACE)
target_include_directories(ec3_deps INTERFACE ${LPSOLVE_INCLUDE_DIR})
target_link_libraries(ec3_deps INTERFACE ${LPSOLVE_LIBRARY} ${COLAMD_LIBRARY} PkgConfig::CMINPACK
                                         ${CMAKE_DL_LIBS} m Threads::Threads)

# Host layer: window (SDL2), raster fonts (FreeType), screenshots (libpng).
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(LIBPNG REQUIRED IMPORTED_TARGET libpng)
# Printout viewer: PDF and PNG pages through cairo, text through Pango.
pkg_check_modules(PANGOCAIRO REQUIRED IMPORTED_TARGET pangocairo cairo-pdf cairo-png)
# The PDF parts a long printout is drawn in are joined with qpdf.
pkg_check_modules(QPDF REQUIRED IMPORTED_TARGET libqpdf)

add_library(ec3_host_deps INTERFACE)
target_link_libraries(ec3_host_deps INTERFACE PkgConfig::SDL2 PkgConfig::FREETYPE PkgConfig::LIBPNG
                                              PkgConfig::PANGOCAIRO PkgConfig::QPDF
                                              Threads::Threads)
