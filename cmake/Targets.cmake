# Targets are made of whatever lies in their folders, so adding a class or a layout edits no list.

# Sets `result` to the files below the given folders that have one of the extensions.
function(rendello_glob result)
    cmake_parse_arguments(arg "" "" "FOLDERS;EXTENSIONS" ${ARGN})
    set(patterns)
    foreach(folder IN LISTS arg_FOLDERS)
        foreach(extension IN LISTS arg_EXTENSIONS)
            cmake_path(ABSOLUTE_PATH folder NORMALIZE)
            cmake_path(APPEND folder "*.${extension}" OUTPUT_VARIABLE pattern)
            list(APPEND patterns ${pattern})
        endforeach()
    endforeach()
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# Adds each child of `folder` that has a CMakeLists.txt.
function(rendello_add_subdirectories folder)
    file(GLOB lists CONFIGURE_DEPENDS ${folder}/*/CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH child)
        add_subdirectory(${child})
    endforeach()
endfunction()

# Gives `target` an include root that holds only PATHS (folders, or single headers, below src/), each a link under its own
# path, so that `#include "engine/Clock.h"` keeps its form but finds a header only in the floors that a target links: an
# include that points up, or sideways into a floor that it does not link, does not compile. SCOPE is PUBLIC by default;
# NAME names the root, for a target that has two.
function(rendello_include_root target)
    cmake_parse_arguments(arg "" "SCOPE;NAME" "PATHS" ${ARGN})
    if(NOT arg_SCOPE)
        set(arg_SCOPE PUBLIC)
    endif()
    if(NOT arg_NAME)
        set(arg_NAME ${target})
    endif()
    set(root ${PROJECT_BINARY_DIR}/include/${arg_NAME})
    foreach(path IN LISTS arg_PATHS)
        cmake_path(ABSOLUTE_PATH path NORMALIZE OUTPUT_VARIABLE source)
        string(REGEX REPLACE "/$" "" source ${source})
        cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${PROJECT_SOURCE_DIR}/src OUTPUT_VARIABLE name)
        cmake_path(REMOVE_FILENAME name OUTPUT_VARIABLE parent)
        file(MAKE_DIRECTORY ${root}/${parent})
        file(CREATE_LINK ${source} ${root}/${name} SYMBOLIC)
    endforeach()
    target_include_directories(${target} ${arg_SCOPE} ${root})
endfunction()

function(rendello_precompile target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <coroutine> <functional> <map> <memory> <optional> <ranges> <vector>
        <QDateTime> <QHash> <QJsonArray> <QJsonDocument> <QJsonObject> <QPointer> <QString> <QStringList> ${ARGN})
endfunction()

# A static library of the C++ and QML files below FOLDERS, importable in QML as URI. Link `<target>plugin` to use it.
function(rendello_add_qml_library target)
    cmake_parse_arguments(arg "" "URI" "FOLDERS" ${ARGN})
    rendello_glob(sources FOLDERS ${arg_FOLDERS} EXTENSIONS h cpp)
    rendello_glob(layouts FOLDERS ${arg_FOLDERS} EXTENSIONS qml)

    foreach(layout IN LISTS layouts)
        cmake_path(GET layout FILENAME name)
        set_source_files_properties(${layout} PROPERTIES QT_RESOURCE_ALIAS ${name})
        file(STRINGS ${layout} singleton REGEX "^pragma Singleton")
        if(singleton)
            set_source_files_properties(${layout} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
    endforeach()

    qt_add_library(${target} STATIC ${sources})
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOMOC_EXECUTABLE ${QUICK_MOC}
        QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    rendello_include_root(${target} PATHS ${arg_FOLDERS})
    target_link_libraries(${target} PUBLIC Qt6::Quick)

    if(NOT RENDELLO_COMPILE_QML)
        set(options NO_CACHEGEN)
    endif()
    string(REPLACE "." "/" path ${arg_URI})
    qt_add_qml_module(${target} URI ${arg_URI} VERSION 1.0 RESOURCE_PREFIX /qml
        OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/${path} QML_FILES ${layouts} NO_LINT ${options})

    # The generated type registration includes each header by its bare name. Qt adds the folder of the module's
    # CMakeLists.txt for that, which for the game is all of src/; the registration alone gets the folders instead.
    list(TRANSFORM sources REPLACE "/[^/]+$" "" OUTPUT_VARIABLE folders)
    list(REMOVE_DUPLICATES folders)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_qmltyperegistrations.cpp
        PROPERTIES INCLUDE_DIRECTORIES "${folders}")
    get_target_property(includes ${target} INCLUDE_DIRECTORIES)
    list(REMOVE_ITEM includes ${CMAKE_CURRENT_SOURCE_DIR})
    set_target_properties(${target} PROPERTIES INCLUDE_DIRECTORIES "${includes}")
endfunction()
