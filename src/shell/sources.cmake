# The compiler shell: library kzshell (every module of the folder but the
# program's one-line main, for the unit tests) and the program tarnkz.
file(GLOB KZ_SHELL_SOURCES CONFIGURE_DEPENDS ${KZ_SRC}/shell/*.cpp)
list(REMOVE_ITEM KZ_SHELL_SOURCES ${KZ_SRC}/shell/entry.cpp)
add_library(kzshell STATIC ${KZ_SHELL_SOURCES})
target_include_directories(kzshell PUBLIC ${KZ_SRC} ${KZ_GEN})
target_link_libraries(kzshell PUBLIC kzdevices kzcommon PkgConfig::POPT)

add_executable(tarnkz ${KZ_SRC}/shell/entry.cpp)
target_link_libraries(tarnkz PRIVATE kzshell)
