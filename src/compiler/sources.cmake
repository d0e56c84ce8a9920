# The compiler is built twice from one set of sources: extended mode and
# traditional mode, told apart by KZ_EXTENDED_MODE.
file(GLOB KZ_DRIVER_SOURCES CONFIGURE_DEPENDS ${KZ_SRC}/compiler/*.cpp)
list(REMOVE_ITEM KZ_DRIVER_SOURCES ${KZ_SRC}/compiler/entry.cpp)

foreach(mode extended traditional)
  if(mode STREQUAL "extended")
    set(flag 1)
  else()
    set(flag 0)
  endif()
  add_library(kzcc_${mode} STATIC ${KZ_DRIVER_SOURCES} ${KZ_COMPILER_SOURCES} ${KZ_COMPILER_GENERATED})
  target_compile_definitions(kzcc_${mode} PUBLIC KZ_EXTENDED_MODE=${flag})
  target_include_directories(kzcc_${mode} PUBLIC ${KZ_SRC} ${KZ_GEN})
  target_link_libraries(kzcc_${mode} PUBLIC ${KZ_COMPILER_LIBRARIES} kzdevices kzcommon PkgConfig::POPT)
  add_executable(tarnkz-${mode} ${KZ_SRC}/compiler/entry.cpp)
  target_link_libraries(tarnkz-${mode} PRIVATE kzcc_${mode})
endforeach()
