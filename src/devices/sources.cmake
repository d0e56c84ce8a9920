# The device database: device table and geometry, instruction-set tables and
# configuration-bit tables. Every .cpp of this folder joins the library; the
# tables are generated from the readable data files in data/ at build time.
add_executable(mkdevices ${CMAKE_SOURCE_DIR}/tools/mkdevices.cpp)
set_target_properties(mkdevices PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

file(MAKE_DIRECTORY ${KZ_GEN}/devices)
add_custom_command(
  OUTPUT ${KZ_GEN}/devices/devices_table.inc
  COMMAND mkdevices ${KZ_SRC}/devices/data/devices.tsv ${KZ_GEN}/devices/devices_table.inc
  DEPENDS mkdevices ${KZ_SRC}/devices/data/devices.tsv
  COMMENT "Generating the device table"
  VERBATIM)

add_executable(mkconfig ${CMAKE_SOURCE_DIR}/tools/mkconfig.cpp)
set_target_properties(mkconfig PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
add_custom_command(
  OUTPUT ${KZ_GEN}/devices/config_tables.inc
  COMMAND mkconfig ${KZ_SRC}/devices/data/devices.tsv ${KZ_SRC}/devices/data/config.txt
          ${KZ_GEN}/devices/config_tables.inc
  DEPENDS mkconfig ${KZ_SRC}/devices/data/devices.tsv ${KZ_SRC}/devices/data/config.txt
  COMMENT "Generating the configuration-bit tables"
  VERBATIM)

file(GLOB KZ_DEVICES_SOURCES CONFIGURE_DEPENDS ${KZ_SRC}/devices/*.cpp)
add_library(kzdevices STATIC ${KZ_DEVICES_SOURCES}
  ${KZ_GEN}/devices/devices_table.inc ${KZ_GEN}/devices/config_tables.inc)
target_include_directories(kzdevices PUBLIC ${KZ_SRC} ${KZ_GEN})
target_link_libraries(kzdevices PUBLIC kzcommon)
