# dovrane_program(<name> <settings-dir> <asset-table> [VAR=value...])
#
# One desktop executable per settings and asset-table pair: the product, and the end-to-end
# test build whose backend endpoint is the test servers' address and whose table adds test
# pages. The VAR=value pairs override build settings (see tools/settings) for this program only.
function(dovrane_program NAME SETTINGS_DIR ASSET_TABLE)
  add_custom_command(
    OUTPUT "${SETTINGS_DIR}/settings_header.hpp"
    COMMAND ${CMAKE_COMMAND} -E env ${ARGN}
            ${NODE} ${CMAKE_SOURCE_DIR}/tools/settings/gen-shell-settings.mjs ${SETTINGS_DIR}/settings_header.hpp
    DEPENDS ${CMAKE_SOURCE_DIR}/settings.env ${CMAKE_SOURCE_DIR}/tools/settings/gen-shell-settings.mjs
            ${CMAKE_SOURCE_DIR}/tools/settings/build-settings.mjs
    COMMENT "Generating ${NAME}'s settings")
  add_executable(${NAME} ${CMAKE_SOURCE_DIR}/shell/src/main.cpp "${SETTINGS_DIR}/settings_header.hpp")
  target_include_directories(${NAME} PRIVATE "${SETTINGS_DIR}")
  target_link_libraries(${NAME} PRIVATE dovrane_shell_gui ${ASSET_TABLE} dovrane_warnings)
endfunction()
