# The program's pictures (button strips, picture buttons, flags, animations):
# drawn at build time by tools/make_bitmaps.cpp with the host layer's own px
# calls, from the text pictures in data/bitmaps/, into ${EC3_BITMAPS_DIR}.
# An installation puts that folder's contents into EXEC/bitmaps (the host
# layer also looks in the private data folder and in DATA).
set(EC3_BITMAPS_DIR ${CMAKE_BINARY_DIR}/bitmaps)

add_executable(ec3_make_bitmaps ${CMAKE_SOURCE_DIR}/tools/make_bitmaps.cpp)
target_compile_features(ec3_make_bitmaps PRIVATE cxx_std_20)
# The pictures' texts are CP850 bytes like every text of the program.
target_compile_options(ec3_make_bitmaps PRIVATE -finput-charset=UTF-8 -fexec-charset=CP850)
target_link_libraries(ec3_make_bitmaps PRIVATE host)
if(EC3_SANITIZE)
    # The host library it links is instrumented; wherever this file is included.
    target_compile_options(ec3_make_bitmaps PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer)
    target_link_options(ec3_make_bitmaps PRIVATE -fsanitize=address,undefined)
endif()

file(GLOB EC3_BITMAP_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/bitmaps/*.txt)
add_custom_command(
    OUTPUT ${EC3_BITMAPS_DIR}/Buttons.bmp
    COMMAND ec3_make_bitmaps ${CMAKE_SOURCE_DIR}/data/bitmaps ${EC3_BITMAPS_DIR}
    DEPENDS ec3_make_bitmaps ${EC3_BITMAP_SOURCES}
    COMMENT "Drawing the pictures into ${EC3_BITMAPS_DIR}"
    VERBATIM)
add_custom_target(ec3_bitmaps ALL DEPENDS ${EC3_BITMAPS_DIR}/Buttons.bmp)

# The test program checks the pictures: it gets their folder once it exists
# (the deferred call runs after tests/ has been added).
function(ec3_bitmaps_for_tests)
    if(TARGET ec3_tests)
        add_dependencies(ec3_tests ec3_bitmaps)
        target_compile_definitions(ec3_tests PRIVATE EC3_BITMAPS_DIR="${EC3_BITMAPS_DIR}")
    endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL ec3_bitmaps_for_tests)
