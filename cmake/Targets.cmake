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
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC Qt6::Quick)

    if(NOT RENDELLO_COMPILE_QML)
        set(options NO_CACHEGEN)
    endif()
    string(REPLACE "." "/" path ${arg_URI})
    qt_add_qml_module(${target} URI ${arg_URI} VERSION 1.0 RESOURCE_PREFIX /qml
        OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/${path} QML_FILES ${layouts} NO_LINT ${options})

    # The generated type registration includes each header by its bare name.
    list(TRANSFORM sources REPLACE "/[^/]+$" "" OUTPUT_VARIABLE folders)
    list(REMOVE_DUPLICATES folders)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_qmltyperegistrations.cpp
        PROPERTIES INCLUDE_DIRECTORIES "${folders}")
endfunction()
