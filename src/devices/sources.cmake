file(GLOB KZ_DEVICES_SOURCES CONFIGURE_DEPENDS ${KZ_SRC}/devices/*.cpp)
add_library(kzdevices STATIC ${KZ_DEVICES_SOURCES})
target_include_directories(kzdevices PUBLIC ${KZ_SRC} ${KZ_GEN})
target_link_libraries(kzdevices PUBLIC kzcommon)
