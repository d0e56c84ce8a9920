# The compiler is built twice: extended mode and traditional mode, told
# apart by KZ_EXTENDED_MODE. A source named *_extended.cpp or
# *_traditional.cpp is that compiler's own and goes into its library alone.
# Of the others only the sources that test the macro differ between the
# two, so only they are compiled per mode, and the sources of the
# instruction selector, which are compiled against the mode's own grammar
# (codegen/grammar/sources.cmake); everything else is compiled once, into
# kzcc_shared, whose objects both libraries take. The split is made when
# CMake configures: a shared source that starts testing the macro stops its
# compilation (the macro names an identifier -Wundef refuses) until CMake is
# run again and moves it.
file(GLOB KZ_DRIVER_SOURCES CONFIGURE_DEPENDS ${KZ_SRC}/compiler/*.cpp)
list(REMOVE_ITEM KZ_DRIVER_SOURCES ${KZ_SRC}/compiler/entry.cpp)

set(KZ_MODE_SOURCES "")
set(KZ_SHARED_SOURCES "")
set(KZ_OWN_SOURCES_extended "")
set(KZ_OWN_SOURCES_traditional "")
foreach(source ${KZ_DRIVER_SOURCES} ${KZ_COMPILER_SOURCES})
  file(STRINGS ${source} uses_mode REGEX "KZ_EXTENDED_MODE" LIMIT_COUNT 1)
  if(source MATCHES "_(extended|traditional)\\.cpp$")
    list(APPEND KZ_OWN_SOURCES_${CMAKE_MATCH_1} ${source})
  elseif(uses_mode)
    list(APPEND KZ_MODE_SOURCES ${source})
  else()
    list(APPEND KZ_SHARED_SOURCES ${source})
  endif()
endforeach()

add_library(kzcc_shared OBJECT ${KZ_SHARED_SOURCES} ${KZ_COMPILER_GENERATED})
target_compile_definitions(kzcc_shared PRIVATE KZ_EXTENDED_MODE=the_mode_is_not_known_here_rerun_cmake)
target_compile_options(kzcc_shared PRIVATE -Werror=undef)
target_include_directories(kzcc_shared PUBLIC ${KZ_SRC} ${KZ_GEN})
target_link_libraries(kzcc_shared PUBLIC ${KZ_COMPILER_LIBRARIES} kzdevices kzcommon PkgConfig::POPT)

foreach(mode extended traditional)
  if(mode STREQUAL "extended")
    set(flag 1)
  else()
    set(flag 0)
  endif()
  add_library(kzcc_${mode} STATIC ${KZ_MODE_SOURCES} ${KZ_OWN_SOURCES_${mode}} ${KZ_GRAMMAR_BUILD_SOURCES}
              ${KZ_GRAMMAR_SOURCES_${mode}}
              ${KZ_GRAMMAR_ACTIONS_${mode}}
              $<TARGET_OBJECTS:kzcc_shared>)
  target_compile_definitions(kzcc_${mode} PUBLIC KZ_EXTENDED_MODE=${flag})
  target_include_directories(kzcc_${mode} PUBLIC ${KZ_SRC} ${KZ_GEN})
  target_link_libraries(kzcc_${mode} PUBLIC kzmatch_${mode} ${KZ_COMPILER_LIBRARIES} kzdevices kzcommon PkgConfig::POPT)
  add_dependencies(kzcc_${mode} kzcc_shared)
  add_executable(tarnkz-${mode} ${KZ_SRC}/compiler/entry.cpp)
  target_link_libraries(tarnkz-${mode} PRIVATE kzcc_${mode})
endforeach()
