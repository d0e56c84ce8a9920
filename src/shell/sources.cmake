# The compiler shell: library kzshell (its modules, for the unit tests) and
# the program tarnkz.
add_library(kzshell STATIC
  ${KZ_SRC}/shell/main.cpp
  ${KZ_SRC}/shell/cmdline.cpp
)
target_include_directories(kzshell PUBLIC ${KZ_SRC} ${KZ_GEN})
target_link_libraries(kzshell PUBLIC kzdevices kzcommon PkgConfig::POPT)

add_executable(tarnkz ${KZ_SRC}/shell/entry.cpp)
target_link_libraries(tarnkz PRIVATE kzshell)
