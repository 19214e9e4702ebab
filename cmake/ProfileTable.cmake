# The installation's profile table PROFIL and the profile manager's database
# ProfilData.bin, generated at build time from the readable profile source
# data/profiles/profiles.csv into ${CMAKE_BINARY_DIR}/data (the folder to give
# as DATA). Tests find the folder through EC3_GENERATED_DATA_DIR.

set(EC3_GENERATED_DATA_DIR ${CMAKE_BINARY_DIR}/data)
set(EC3_PROFILE_SOURCE ${CMAKE_SOURCE_DIR}/data/profiles/profiles.csv)

add_executable(make_profile_table ${CMAKE_SOURCE_DIR}/tools/make_profile_table.cpp)
target_include_directories(make_profile_table PRIVATE ${CMAKE_SOURCE_DIR}/src)

add_custom_command(
    OUTPUT ${EC3_GENERATED_DATA_DIR}/PROFIL ${EC3_GENERATED_DATA_DIR}/ProfilData.bin
    COMMAND ${CMAKE_COMMAND} -E make_directory ${EC3_GENERATED_DATA_DIR}
    COMMAND make_profile_table ${EC3_PROFILE_SOURCE} ${EC3_GENERATED_DATA_DIR}
    DEPENDS make_profile_table ${EC3_PROFILE_SOURCE}
    COMMENT "Generating the profile table and the profile manager database"
    VERBATIM)
add_custom_target(profile_table ALL
    DEPENDS ${EC3_GENERATED_DATA_DIR}/PROFIL ${EC3_GENERATED_DATA_DIR}/ProfilData.bin)

if(TARGET ec3_tests)
    add_dependencies(ec3_tests profile_table)
    target_compile_definitions(ec3_tests PRIVATE
                               EC3_GENERATED_DATA_DIR="${EC3_GENERATED_DATA_DIR}")
endif()
