# kalvo_library(<name> [QML <uri>] [LINK <library>...] [EXCLUDE <file>...])
#
# Makes the static library kalvo_<name> of everything below the current folder. With QML it is also
# the QML module <uri>, holding the folder's .qml files and the C++ types marked for QML.
function(kalvo_library name)
    cmake_parse_arguments(arg "" "QML" "LINK;EXCLUDE" ${ARGN})
    set(target kalvo_${name})
    file(GLOB_RECURSE sources RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS *.cpp *.h)
    list(REMOVE_ITEM sources "" ${arg_EXCLUDE})

    qt_add_library(${target} STATIC ${sources})
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    # By itself moc does not run again when a header is the only thing that is new.
    if(NOT "${sources}" STREQUAL "${${target}_KNOWN_SOURCES}")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
        set(${target}_KNOWN_SOURCES "${sources}" CACHE INTERNAL "")
    endif()
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${arg_LINK})
    if(NOT arg_QML)
        qt_extract_metatypes(${target})  # for the modules that expose its types as foreign ones
        return()
    endif()

    # The generated type registration includes headers by their bare names.
    foreach(source IN LISTS sources)
        cmake_path(GET source PARENT_PATH folder)
        target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    endforeach()

    file(GLOB_RECURSE qml_files RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS *.qml)
    get_property(earlier_modules GLOBAL PROPERTY KALVO_QML_MODULES)
    qt_add_qml_module(${target} URI ${arg_QML} VERSION 1.0 RESOURCE_PREFIX /qt/qml NO_CACHEGEN NO_LINT
        DEPENDENCIES QtQuick ${earlier_modules} QML_FILES ${qml_files})
    set_property(GLOBAL APPEND PROPERTY KALVO_QML_MODULES ${arg_QML})
    set_property(GLOBAL APPEND PROPERTY KALVO_QML_PLUGINS ${target}plugin)
endfunction()
