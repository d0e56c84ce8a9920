# The compiler is built twice: extended mode and traditional mode, told
# apart by KZ_EXTENDED_MODE. Which sources differ is a naming rule: a
# source named *_extended.cpp or *_traditional.cpp is that compiler's own
# and goes into its library alone; the option table (compiler/cmdline.cpp)
# is compiled once per mode, with the macro 1 or 0, and so are the sources
# of the instruction selector, which are compiled against the mode's own
# grammar (codegen/grammar/sources.cmake). Everything else is compiled
# once, into kzcc_shared, whose objects both libraries take; there the
# macro names an identifier that -Wundef refuses, so a stray use fails to
# compile.
file(GLOB KZ_DRIVER_SOURCES CONFIGURE_DEPENDS ${KZ_SRC}/compiler/*.cpp)
list(REMOVE_ITEM KZ_DRIVER_SOURCES ${KZ_SRC}/compiler/entry.cpp)

set(KZ_MODE_SOURCES ${KZ_SRC}/compiler/cmdline.cpp)
set(KZ_SHARED_SOURCES "")
set(KZ_OWN_SOURCES_extended "")
set(KZ_OWN_SOURCES_traditional "")
foreach(source ${KZ_DRIVER_SOURCES} ${KZ_COMPILER_SOURCES})
  if(source MATCHES "_(extended|traditional)\\.cpp$")
    list(APPEND KZ_OWN_SOURCES_${CMAKE_MATCH_1} ${source})
  elseif(NOT source IN_LIST KZ_MODE_SOURCES)
    list(APPEND KZ_SHARED_SOURCES ${source})
  endif()
endforeach()

add_library(kzcc_shared OBJECT ${KZ_SHARED_SOURCES} ${KZ_COMPILER_GENERATED})
target_compile_definitions(kzcc_shared PRIVATE KZ_EXTENDED_MODE=the_mode_is_not_known_in_a_shared_source)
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
